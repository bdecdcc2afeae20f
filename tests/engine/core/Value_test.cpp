/*
 * Pins down how Value stores, converts, compares, copies and prints the kinds it can hold. Two
 * tables feed parameterised suites, one listing the reads of a single value and the other listing
 * pairs with their expected equality. The remaining tests cover enums, vectors, callbacks, held
 * objects, arrays and copies. Throughout, a read that does not suit the stored kind gives back a
 * default instead of failing.
 */
#include "engine/core/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

// The int8 base gives the enum tests a range that an Int can exceed, and Zone below supplies a
// second enum type with a negative value.
enum class Currency : std::int8_t { Gold = 1, Diamond = 2 };
enum class Zone { None = -1, Middle = 0, Up = 3 };

// Stands for a type without a kind of its own. Its operator== is what lets two held Markers
// compare by value in the equality table.
struct Marker {
  int id;
  bool operator==(const Marker&) const = default;
};

// A pointer must not quietly become a Bool; other types go through From.
static_assert(!std::is_constructible_v<Value, int*>);
static_assert(!std::is_constructible_v<Value, Marker>);
// Arrays of values grow by moving, never by copying each element.
static_assert(std::is_nothrow_move_constructible_v<Value>);

// Every read of one value; nullopt means the read falls back to its default.
struct ReadCase {
  const char* name;
  Value value;
  ValueKind kind;
  // True just for the Int, Float and Double kinds. Bool and Enum values read as integers too, but
  // do not count as numbers.
  bool isNumber;
  std::optional<bool> asBool;
  std::optional<int> asInt;
  std::optional<std::int64_t> asLong;
  std::optional<double> asDouble;  // AsFloat is checked against it too
  std::optional<std::string> asString;
};

// GoogleTest finds this overload through the argument's namespace and prints the row name instead
// of a dump of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ValueReads : public testing::TestWithParam<ReadCase> {};

TEST_P(ValueReads, EachReadTakesItsKindsOrFallsBack) {
  const ReadCase& c = GetParam();
  const Value& v = c.value;
  EXPECT_EQ(v.Kind(), c.kind);
  EXPECT_EQ(v.IsEmpty(), c.kind == ValueKind::Empty);
  EXPECT_EQ(v.IsNumber(), c.isNumber);
  EXPECT_EQ(v.AsBool(false), c.asBool.value_or(false));
  // AsBool is read with both defaults, because one call could not tell a stored false from a
  // fallback to false. The defaults -7 and -7.5 below appear in no row, so a fallback there is
  // just as visible.
  EXPECT_EQ(v.AsBool(true), c.asBool.value_or(true));
  EXPECT_EQ(v.AsInt(-7), c.asInt.value_or(-7));
  EXPECT_EQ(v.AsLong(-7), c.asLong.value_or(-7));
  EXPECT_DOUBLE_EQ(v.AsDouble(-7.5), c.asDouble.value_or(-7.5));
  // The expected double is narrowed first, so 1500.9 is compared with its nearest float.
  EXPECT_FLOAT_EQ(v.AsFloat(-7.5f), static_cast<float>(c.asDouble.value_or(-7.5)));
  EXPECT_EQ(v.AsString("none"), c.asString.value_or("none"));
}

// 2^40 is past a 32-bit int but well inside 64 bits. AsInt must fall back here, since keeping just
// the low 32 bits would give 0.
const std::int64_t kBeyondInt = std::int64_t{1} << 40;

// An empty brace in the last five columns means that the read falls back. Fractions are cut toward
// zero, so -3.9 reads as -3. 1e10 is too big for int but fits a long, while 1e19 is past the
// 64-bit maximum of about 9.22e18 and fits neither. Value(5) is an Int, but Value{5} is an array
// with one element. The row names become part of the test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ValueReads,
    testing::Values(
        ReadCase{"Empty", Value(), ValueKind::Empty, false, {}, {}, {}, {}, {}},
        ReadCase{"True", Value(true), ValueKind::Bool, false, true, 1, 1, 1.0, {}},
        ReadCase{"False", Value(false), ValueKind::Bool, false, false, 0, 0, 0.0, {}},
        ReadCase{"Zero", Value(0), ValueKind::Int, true, false, 0, 0, 0.0, {}},
        ReadCase{"Int", Value(250), ValueKind::Int, true, true, 250, 250, 250.0, {}},
        ReadCase{"SizeT", Value(std::size_t{3}), ValueKind::Int, true, true, 3, 3, 3.0, {}},
        ReadCase{"LongBeyondInt", Value(kBeyondInt), ValueKind::Int, true, true, {}, kBeyondInt, 1099511627776.0, {}},
        ReadCase{"Float", Value(2.75f), ValueKind::Float, true, true, 2, 2, 2.75, {}},
        ReadCase{"Double", Value(1500.9), ValueKind::Double, true, true, 1500, 1500, 1500.9, {}},
        ReadCase{"NegativeDoubleTruncatesTowardZero", Value(-3.9), ValueKind::Double, true, true, -3, -3, -3.9, {}},
        ReadCase{"DoubleBeyondInt", Value(1e10), ValueKind::Double, true, true, {}, 10000000000, 1e10, {}},
        ReadCase{"DoubleBeyondLong", Value(1e19), ValueKind::Double, true, true, {}, {}, 1e19, {}},
        ReadCase{"Enum", Value(Currency::Diamond), ValueKind::Enum, false, true, 2, 2, 2.0, {}},
        ReadCase{"CString", Value("12"), ValueKind::String, false, {}, {}, {}, {}, "12"},
        ReadCase{"NullCString", Value(static_cast<const char*>(nullptr)), ValueKind::Empty, false, {}, {}, {}, {}, {}},
        ReadCase{"StringView", Value(std::string_view("tag")), ValueKind::String, false, {}, {}, {}, {}, "tag"},
        ReadCase{"Vector", Value(glm::vec2(1, 2)), ValueKind::Vector, false, {}, {}, {}, {}, {}},
        ReadCase{"BracesMakeAnArray", Value{5}, ValueKind::Array, false, {}, {}, {}, {}, {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// NaN is not equal to zero and so reads as true. Converting it to an integer is undefined in C++,
// which is why the integer reads must give the default.
TEST(Value, NanReadsAsTrueAndAsDoubleButNeverAsAnInteger) {
  Value nan(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(nan.AsBool());
  EXPECT_TRUE(std::isnan(nan.AsDouble()));
  EXPECT_EQ(nan.AsInt(-1), -1);
  EXPECT_EQ(nan.AsLong(-1), -1);
}

TEST(Value, EnumReadsBackOnlyAsItsOwnTypeOrFromAnInt) {
  // The defaults in this test differ from what a careless conversion would return. The double 1.0
  // and the string "Gold", for instance, are read with Diamond as default, so getting Gold would
  // show that they had been accepted.
  EXPECT_EQ(Value(Currency::Gold).AsEnum(Currency::Diamond), Currency::Gold);
  EXPECT_EQ(Value(Zone::None).AsEnum(Zone::Up), Zone::None);
  EXPECT_EQ(Value(Zone::Middle).AsEnum(Currency::Diamond), Currency::Diamond);  // wrong enum type
  EXPECT_EQ(Value(3).AsEnum(Zone::None), Zone::Up);
  // Cut to eight bits, 300 would become 44, a Currency without a name.
  EXPECT_EQ(Value(300).AsEnum(Currency::Gold), Currency::Gold);  // does not fit int8
  EXPECT_EQ(Value(1.0).AsEnum(Currency::Diamond), Currency::Diamond);
  EXPECT_EQ(Value("Gold").AsEnum(Currency::Diamond), Currency::Diamond);
}

TEST(Value, VectorsPadWithZeroAndDropExtraComponents) {
  Value flat(glm::vec2(1, 2));
  EXPECT_EQ(flat.AsVec3(), glm::vec3(1, 2, 0));
  EXPECT_EQ(flat.AsVec4(), glm::vec4(1, 2, 0, 0));
  Value full(glm::vec4(1, 2, 3, 4));
  EXPECT_EQ(full.AsVec2(), glm::vec2(1, 2));
  EXPECT_EQ(full.AsVec3(), glm::vec3(1, 2, 3));
  // A plain number is not spread over the components; the caller's default comes back whole.
  EXPECT_EQ(Value(3.0).AsVec3(glm::vec3(9)), glm::vec3(9));
}

TEST(Value, CallbackRunsOnlyWithItsOwnSignature) {
  int calls = 0;
  Value done = Value::Callback<void()>([&] { ++calls; });
  EXPECT_EQ(done.Kind(), ValueKind::Callback);
  EXPECT_TRUE(done.IsCallback());
  done.AsCallback<void()>()();
  EXPECT_EQ(calls, 1);
  // A mismatch in parameters, or in the return type alone as in the next line, gives a result that
  // tests false, so a caller can check it before calling.
  EXPECT_FALSE(done.AsCallback<void(int)>());
  EXPECT_FALSE(done.AsCallback<bool()>());
  EXPECT_FALSE(Value(1).AsCallback<void()>());
  EXPECT_EQ(Value::From(std::function<void()>([] {})).Kind(), ValueKind::Callback);
  // An empty std::function turns into an Empty value, not a Callback that would throw when called.
  EXPECT_TRUE(Value::Callback(std::function<void()>()).IsEmpty());
}

TEST(Value, FromKeepsBuiltInKindsAndHoldsAnythingElse) {
  EXPECT_EQ(Value::From(5).Kind(), ValueKind::Int);
  EXPECT_EQ(Value::From(std::string("x")).Kind(), ValueKind::String);
  Value marker = Value::From(Marker{7});
  EXPECT_EQ(marker.Kind(), ValueKind::Other);
  ASSERT_NE(marker.TryGet<Marker>(), nullptr);
  EXPECT_EQ(marker.TryGet<Marker>()->id, 7);
  EXPECT_EQ(marker.TryGet<int>(), nullptr);
  // TryGet does not reach into the built-in Int kind, even when asked for a 64-bit integer.
  EXPECT_EQ(Value(5).TryGet<std::int64_t>(), nullptr);
  EXPECT_EQ(marker.AsInt(-1), -1);
}

TEST(Value, ArrayOfMixedKindsIndexesSafely) {
  // The gold animation's body: amount, start point, analytics tag.
  Value body = {1250.0, glm::vec3(0, 1, 0), "levelEnd"};
  ASSERT_EQ(body.Size(), 3u);
  EXPECT_EQ(body[0].AsInt(), 1250);
  EXPECT_EQ(body[1].AsVec3(), glm::vec3(0, 1, 0));
  EXPECT_EQ(body[2].AsString(), "levelEnd");
  EXPECT_TRUE(body[3].IsEmpty());
  // The cast makes the largest possible index. The Empty value it yields can be indexed again, so
  // chained lookups need no size check at each step.
  EXPECT_TRUE(body[static_cast<std::size_t>(-1)][0].IsEmpty());
  EXPECT_TRUE(Value(4)[0].IsEmpty());
  EXPECT_TRUE(Value(4).AsArray().empty());
}

TEST(Value, CopiesAreIndependent) {
  std::vector<Value> items = {1, Value{2, 3}};
  // The Value must own its elements: the change to `items` in the next line may not show through.
  Value original(items);
  items[0] = "changed";
  Value copy = original;
  // Replacing the original tests the other direction, since `copy` must keep both its own elements
  // and those of the nested array.
  original = Value(9);
  ASSERT_EQ(copy.Size(), 2u);
  EXPECT_EQ(copy[0].AsInt(), 1);
  EXPECT_EQ(copy[1][1].AsInt(), 3);
  Value moved = std::move(copy);
  EXPECT_EQ(moved[1][0].AsInt(), 2);
}

struct EqualityCase {
  const char* name;
  Value a;
  Value b;
  bool equal;
};

void PrintTo(const EqualityCase& c, std::ostream* os) { *os << c.name; }

class ValueEquality : public testing::TestWithParam<EqualityCase> {};

// Compares in both orders, because an equality that converts one side could give different answers
// when the sides are swapped.
TEST_P(ValueEquality, ComparesKindAndValue) {
  const EqualityCase& c = GetParam();
  EXPECT_EQ(c.a == c.b, c.equal);
  EXPECT_EQ(c.b == c.a, c.equal);
}

// Shared by two rows below. A copy of this callback equals it, while another callback made from an
// identical lambda does not.
const Value kCallback = Value::Callback<void()>([] {});

// Numbers compare by exact value across kinds. 0.5f equals 0.5, but 0.1f and 0.1 are rounded
// differently and are unequal. 2^53 + 1 has no exact double, so converting the integer would round
// it to 2^53 and wrongly report a match. Outside the numeric kinds the type counts as well:
// Zone::Up and a Currency cast from 3 carry the same number but differ, and a vec2 never equals a
// vec3.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ValueEquality,
    testing::Values(
        EqualityCase{"EmptyEmpty", Value(), Value(), true}, EqualityCase{"IntDouble", Value(100), Value(100.0), true},
        EqualityCase{"IntFloat", Value(1), Value(1.0f), true}, EqualityCase{"IntFraction", Value(1), Value(1.5), false},
        EqualityCase{"FloatDoubleExact", Value(0.5f), Value(0.5), true},
        EqualityCase{"FloatDoubleRounded", Value(0.1f), Value(0.1), false},
        EqualityCase{"LargeIntNotRounded", Value((std::int64_t{1} << 53) + 1),
                     Value(static_cast<double>(std::int64_t{1} << 53)), false},
        EqualityCase{"NanNan", Value(std::nan("")), Value(std::nan("")), false},
        EqualityCase{"BoolInt", Value(true), Value(1), false}, EqualityCase{"StringInt", Value("1"), Value(1), false},
        EqualityCase{"StringString", Value("a"), Value(std::string("a")), true},
        EqualityCase{"EnumSameType", Value(Zone::Up), Value(Zone::Up), true},
        EqualityCase{"EnumOtherType", Value(Zone::Up), Value(static_cast<Currency>(3)), false},
        EqualityCase{"EnumInt", Value(Zone::Up), Value(3), false},
        EqualityCase{"VectorDimension", Value(glm::vec2(1, 2)), Value(glm::vec3(1, 2, 0)), false},
        EqualityCase{"Vector", Value(glm::vec3(1, 2, 3)), Value(glm::vec3(1, 2, 3)), true},
        EqualityCase{"ArrayNumbers", Value{1, "x"}, Value{1.0, "x"}, true},
        EqualityCase{"ArrayLength", Value{1}, Value{1, 2}, false},
        EqualityCase{"OtherByValue", Value::From(Marker{1}), Value::From(Marker{1}), true},
        EqualityCase{"OtherDiffers", Value::From(Marker{1}), Value::From(Marker{2}), false},
        EqualityCase{"CallbackCopy", kCallback, Value(kCallback), true},
        EqualityCase{"CallbackOther", kCallback, Value::Callback<void()>([] {}), false}),
    [](const testing::TestParamInfo<EqualityCase>& info) { return std::string(info.param.name); });

TEST(Value, DebugStringShowsEveryKind) {
  // The last element, Value{}, is default constructed and so prints as null, not as an empty
  // array. An empty array has to come from an empty vector, as in the check after the next one.
  Value body = {
      Value(), true, -42, 2.5f, 0.1, "tag", Currency::Diamond, glm::vec2(1, 0.5f), kCallback, Value::From(Marker{1}),
      Value{}};
  EXPECT_EQ(body.ToDebugString(), "[null, true, -42, 2.5, 0.1, \"tag\", 2, (1, 0.5), callback, object, null]");
  EXPECT_EQ(Value(std::vector<Value>{}).ToDebugString(), "[]");
  EXPECT_EQ(Value(1e21).ToDebugString(), "1e+21");
}

}  // namespace
}  // namespace engine

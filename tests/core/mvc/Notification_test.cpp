/*
 * Pins down the text ToString gives for differently built notifications and how the body array
 * reads past its end. The text has a line each for name, body and type, with "null" where a body
 * or type was not given. Each case pairs a finished notification with its exact text.
 */
#include "core/mvc/Notification.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Mvc::Patterns {
namespace {

struct TextCase {
  const char* name;
  std::shared_ptr<Notification> notification;
  const char* text;
};

// gtest finds this overload by the argument's type and prints the case name in messages, not the
// raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class NotificationText : public testing::TestWithParam<TextCase> {};

TEST_P(NotificationText, ThreeLinesWithTheBodysOwnText) {
  EXPECT_EQ(GetParam().notification->ToString(), GetParam().text);
}

// The third argument is the type if it is a string and the number if it is an int. The number has
// no place in the text, so NumberIsNotShown still ends in "Type:null". A vector as second argument
// fills Bodys() and leaves the body "null".
INSTANTIATE_TEST_SUITE_P(
    Bodies, NotificationText,
    testing::Values(TextCase{"NameOnly", std::make_shared<Notification>("GAME_MAIN"),
                             "Notification Name: GAME_MAIN\nBody:null\nType:null"},
                    TextCase{"StringIsNotQuoted", std::make_shared<Notification>("GAME_RESULT", "fail"),
                             "Notification Name: GAME_RESULT\nBody:fail\nType:null"},
                    TextCase{"Int", std::make_shared<Notification>("BATTLE_VIEW_BULLETCOUNT", 25),
                             "Notification Name: BATTLE_VIEW_BULLETCOUNT\nBody:25\nType:null"},
                    TextCase{"Double", std::make_shared<Notification>("GOLD", 1500.5),
                             "Notification Name: GOLD\nBody:1500.5\nType:null"},
                    TextCase{"Type", std::make_shared<Notification>("GAME_CONTINUE", "pause", std::string("menu")),
                             "Notification Name: GAME_CONTINUE\nBody:pause\nType:menu"},
                    TextCase{"NumberIsNotShown", std::make_shared<Notification>("X", true, 3),
                             "Notification Name: X\nBody:true\nType:null"},
                    TextCase{"BodysAreNotShown",
                             std::make_shared<Notification>("Video_Close", std::vector<engine::Value>{1, true}),
                             "Notification Name: Video_Close\nBody:null\nType:null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotificationBodys, ShortArrayReadsEmptyPastItsEnd) {
  Notification n("DIAMOND_UPDATE_ANIM", std::vector<engine::Value>{5});

  EXPECT_EQ(n.Bodys()[0].AsInt(), 5);
  // Index 2 lies past the single element, and the next line indexes a notification that has no
  // array at all. Both give an empty value, so a handler may read an optional entry without
  // checking the length first.
  EXPECT_TRUE(n.Bodys()[2].IsEmpty());
  EXPECT_TRUE(Notification("GAME_MAIN").Bodys()[0].IsEmpty());
}

}  // namespace
}  // namespace Mvc::Patterns

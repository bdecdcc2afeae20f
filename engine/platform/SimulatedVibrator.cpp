/*
 * Stands in for the phone's vibrator by writing each accepted request to a journal instead of
 * playing it. Requests arrive through the service object, through effect objects made by the
 * factories, or through the activity's own methods, and all of them end in Record. Patterns are
 * checked before they are recorded, and effects when they are created. A refused request is logged
 * as the exception the phone would throw and leaves the journal untouched.
 */
#include "engine/platform/SimulatedVibrator.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/JavaRuntime.h"

namespace engine {
namespace {

using K = JavaKind;

// A VibrationEffect object: what it plays when a vibrator is given it.
class EffectInstance : public JavaInstance {
 public:
  // The factories check the record before building an effect, so vibrate(Object) can record it
  // without a second check.
  explicit EffectInstance(VibrationRecord plays)
      : JavaInstance(SimulatedVibrator::kEffectClass), plays_(std::move(plays)) {}
  const VibrationRecord& plays() const { return plays_; }

 private:
  VibrationRecord plays_;
};

// Always returns false, so a check can log its reason and fail in a single return.
bool Refuse(const std::string& call, const std::string& why) {
  Debug::LogError("Java: " + call + " throws IllegalArgumentException: " + why);
  return false;
}

// Zero is refused here, for one-shots, while ValidPattern accepts it as a silent step of a
// waveform.
bool ValidAmplitude(int amplitude) { return amplitude == -1 || (amplitude >= 1 && amplitude <= 255); }

// The tests run in order and the first failure is the one logged: {0, 0} is reported as holding no
// vibration, {0, -5} as having a negative timing.
bool ValidPattern(const std::string& call, const VibrationRecord& r) {
  if (r.timings.empty() || std::all_of(r.timings.begin(), r.timings.end(), [](std::int64_t t) { return t == 0; })) {
    return Refuse(call, "the timings hold no vibration");
  }
  if (std::any_of(r.timings.begin(), r.timings.end(), [](std::int64_t t) { return t < 0; })) {
    return Refuse(call, "a timing is negative");
  }
  // An empty amplitude list means none were given, so there is no length to compare.
  if (!r.amplitudes.empty() && r.amplitudes.size() != r.timings.size()) {
    return Refuse(call, "timings and amplitudes differ in length");
  }
  if (std::any_of(r.amplitudes.begin(), r.amplitudes.end(), [](int a) { return a != -1 && (a < 0 || a > 255); })) {
    return Refuse(call, "an amplitude is outside 0..255");
  }
  // The cast keeps the comparison signed; against an unsigned size, -1 would count as a huge
  // number and be refused. With three timings, -1 to 2 pass and 3 is refused.
  if (r.repeat < -1 || r.repeat >= static_cast<int>(r.timings.size())) {
    return Refuse(call, "repeat " + std::to_string(r.repeat) + " is outside the pattern");
  }
  return true;
}

// Serves both argument shapes: (timings, repeat) and (timings, amplitudes, repeat). Repeat is last
// in both, and the count tells whether amplitudes stand in between. It checks nothing; callers
// pass the result to ValidPattern.
VibrationRecord Waveform(VibrationRecord::Kind kind, const JavaArgs& args) {
  VibrationRecord r;
  r.kind = kind;
  r.timings = args[0].AsLongArray();
  if (args.size() == 3) r.amplitudes = args[1].AsIntArray();
  r.repeat = args.back().AsInt();
  return r;
}

}  // namespace

// A single service object is made here and handed out on each request for "vibrator". Its handlers
// point back to this object, which must therefore outlive their use.
SimulatedVibrator::SimulatedVibrator(JavaRuntime& runtime, JavaInstance& activity)
    : service_(std::make_shared<JavaInstance>(kVibratorClass)) {
  runtime.DefineClass(kVibratorClass);
  DefineService();
  DefineEffects(runtime);
  DefineActivityMethods(activity);
}

void SimulatedVibrator::RecordCancel() {
  VibrationRecord cancel;
  cancel.kind = VibrationRecord::Kind::Cancel;
  Record(std::move(cancel));
}

void SimulatedVibrator::DefineService() {
  JavaInstance& v = *service_;
  v.DefineMethod("vibrate", {K::Long}, [this](const JavaArgs& args) {
    // The record's defaults already describe this call: kind Length and amplitude -1.
    VibrationRecord r;
    r.milliseconds = args[0].AsLong();
    Record(std::move(r));
  });
  v.DefineMethod("vibrate", {K::Object}, [this](const JavaArgs& args) {
    // An object of another class makes the cast yield null, so it is logged and nothing is
    // recorded.
    auto* effect = dynamic_cast<EffectInstance*>(args[0].AsObject().get());
    if (effect == nullptr) {
      Debug::LogError("Java: Vibrator.vibrate was given " + args[0].ToDebugString() + ", not a VibrationEffect");
      return;
    }
    // Records a copy, so the same effect can be played again.
    Record(effect->plays());
  });
  v.DefineMethod("vibrate", {K::LongArray, K::Int}, [this](const JavaArgs& args) {
    VibrationRecord r = Waveform(VibrationRecord::Kind::Pattern, args);
    if (ValidPattern("Vibrator.vibrate(long[], int)", r)) Record(std::move(r));
  });
  v.DefineMethod("cancel", {}, [this](const JavaArgs&) { RecordCancel(); });
  v.DefineMethod("hasVibrator", {}, K::Bool, [](const JavaArgs&) { return JavaValue(true); });
}

void SimulatedVibrator::DefineEffects(JavaRuntime& runtime) {
  JavaInstance& effects = runtime.DefineClass(kEffectClass);
  effects.DefineMethod("createOneShot", {K::Long, K::Int}, K::Object, [](const JavaArgs& args) {
    VibrationRecord r;
    r.kind = VibrationRecord::Kind::OneShot;
    r.milliseconds = args[0].AsLong();
    r.amplitude = args[1].AsInt();
    const std::string call =
        "VibrationEffect.createOneShot(" + std::to_string(r.milliseconds) + ", " + std::to_string(r.amplitude) + ")";
    // The length is tested first, so (0, 300) logs only the length. Each false result has already
    // been logged by Refuse; (50, -1) passes with the default amplitude.
    const bool valid = r.milliseconds > 0
                           ? ValidAmplitude(r.amplitude) || Refuse(call, "the amplitude is outside 1..255")
                           : Refuse(call, "the length is not positive");
    // An empty value takes the place of the exception. Creating an effect records nothing; only
    // playing it does.
    if (!valid) return JavaValue();
    return JavaValue(std::make_shared<EffectInstance>(std::move(r)));
  });
  auto waveform = [](const JavaArgs& args) {
    VibrationRecord r = Waveform(VibrationRecord::Kind::Waveform, args);
    if (!ValidPattern("VibrationEffect.createWaveform", r)) return JavaValue();
    return JavaValue(std::make_shared<EffectInstance>(std::move(r)));
  };
  effects.DefineMethod("createWaveform", {K::LongArray, K::IntArray, K::Int}, K::Object, waveform);
  effects.DefineMethod("createWaveform", {K::LongArray, K::Int}, K::Object, waveform);
}

void SimulatedVibrator::DefineActivityMethods(JavaInstance& activity) {
  activity.DefineMethod("getSystemService", {K::String}, K::Object, [this](const JavaArgs& args) {
    // Any other service name gets an empty value.
    return args[0].AsString() == "vibrator" ? JavaValue(service_) : JavaValue();
  });
  activity.DefineMethod("cancelVibrator", {}, K::Bool, [this](const JavaArgs&) {
    RecordCancel();
    return JavaValue(true);
  });
  activity.DefineMethod("cancelVibrate", {}, [this](const JavaArgs&) { RecordCancel(); });
  activity.DefineMethod("vibrate", {K::LongArray, K::IntArray, K::Int}, [this](const JavaArgs& args) {
    // Recorded with the same kind as a waveform effect, so the journal does not show which route
    // was taken.
    VibrationRecord r = Waveform(VibrationRecord::Kind::Waveform, args);
    if (ValidPattern("activity vibrate", r)) Record(std::move(r));
  });
}

}  // namespace engine

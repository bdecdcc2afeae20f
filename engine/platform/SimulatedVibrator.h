#pragma once
// The phone's vibrator as the simulated native layer offers it: the
// "android.os.Vibrator" service that the activity's "getSystemService" gives for
// "vibrator", the "android.os.VibrationEffect" factories, and the activity's own
// vibration methods. Nothing vibrates; each request is recorded in a journal
// of the most recent ones (see Journal.h).
//
//   android.os.Vibrator          vibrate(long) vibrate(Object effect) vibrate(long[], int) cancel() hasVibrator()
//   android.os.VibrationEffect   static createOneShot(long, int) createWaveform(long[], int[], int)
//                                createWaveform(long[], int) -> Object
//   activity                     getSystemService(String) -> Object  cancelVibrator() -> boolean
//                                vibrate(long[], int[], int)  cancelVibrate()
//
// Arguments the phone would refuse with an exception (a one-shot of 0 ms, an
// amplitude outside 1..255 other than -1, timings and amplitudes of different
// lengths, a repeat index outside the pattern) are logged and nothing is recorded.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/Journal.h"

namespace engine {

class JavaInstance;
class JavaRuntime;

struct VibrationRecord {
  enum class Kind {
    Length,    // Vibrator.vibrate(long): `milliseconds` at the default amplitude
    Pattern,   // Vibrator.vibrate(long[], int): `timings` and `repeat`, no amplitudes
    OneShot,   // an effect of createOneShot: `milliseconds` at `amplitude`
    Waveform,  // createWaveform, or the activity's vibrate: `timings`, `amplitudes` (empty when none), `repeat`
    Cancel,    // Vibrator.cancel or the activity's cancelVibrator / cancelVibrate
  };
  Kind kind = Kind::Length;
  std::int64_t milliseconds = 0;
  int amplitude = -1;  // -1: the device's default
  std::vector<std::int64_t> timings;
  std::vector<int> amplitudes;
  int repeat = -1;  // index in `timings` to repeat from; -1 plays once

  bool operator==(const VibrationRecord&) const = default;
};

class SimulatedVibrator {
 public:
  static constexpr const char* kVibratorClass = "android.os.Vibrator";
  static constexpr const char* kEffectClass = "android.os.VibrationEffect";

  SimulatedVibrator(JavaRuntime& runtime, JavaInstance& activity);

  static constexpr std::size_t kJournalLength = 1024;

  // The requests, in order: at most kJournalLength, the most recent.
  const std::vector<VibrationRecord>& records() const { return records_; }

 private:
  void DefineService();
  void DefineEffects(JavaRuntime& runtime);
  void DefineActivityMethods(JavaInstance& activity);
  void Record(VibrationRecord record) { AppendToJournal(records_, std::move(record), kJournalLength); }
  void RecordCancel();

  std::shared_ptr<JavaInstance> service_;
  std::vector<VibrationRecord> records_;
};

}  // namespace engine

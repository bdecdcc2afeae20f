/*
 * Builds the table of the game's sound clips, each described as a list of timed voices rather than
 * as samples. Small shape functions turn a few numbers (length, pitch, notes, step) into a
 * SoundRecipe, and MakeRecipes files the results under clip names, with some one-off sounds
 * written out voice by voice. FindRecipe has the table made on its first call and afterwards just
 * looks names up. Overlapping voices may add up past full scale here, since Render scales the
 * finished mix down.
 */
#include <cmath>
#include <map>
#include <string>

#include "tools/sound/SoundRecipe.h"

namespace sound {
namespace {

using Notes = std::vector<int>;  // semitones from A4; kRest is silence

// Has to be tested for before Hz, which would turn it into a pitch far above hearing. Melody and
// the lead in Music are tested; bass notes and Callout syllables are not, so those lists must hold
// pitches only.
constexpr int kRest = 100;

// Twelve semitones double the pitch: 0 gives 440 Hz, 12 gives 880, -12 gives 220 and 3 about 523.
float Hz(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

// A rifle shot: a bright crack over a short low thump.
SoundRecipe RifleShot(float seconds, float bodyHz) {
  // The thump slides down an octave over the clip, from 110 to 55 Hz for gun_tommy_ak47.
  return {seconds,
          {{Wave::Noise, 0, seconds, 7000, 1500, 0.9f, 0.001f, 22},
           {Wave::Sine, 0, seconds, bodyHz, bodyHz / 2, 0.7f, 0.002f, 18}}};
}

// A sniper shot: the crack, then a long rolling boom.
SoundRecipe SniperShot(float seconds, float bodyHz) {
  // The crack is over after 0.12 s; the rumble and the boom fall at only 3 and 4 per second, which
  // leaves the tail.
  return {seconds,
          {{Wave::Noise, 0, 0.12f, 8000, 3000, 1.0f, 0.001f, 30},
           {Wave::Noise, 0, seconds, 900, 150, 0.7f, 0.005f, 3},
           {Wave::Sine, 0, seconds, bodyHz, bodyHz / 2, 0.8f, 0.003f, 4}}};
}

// Notes one after another, each `step` seconds after the last and ringing for `ring`.
SoundRecipe Melody(const Notes& notes, float step, float ring, Wave wave, float decay, float tail = 0) {
  // The last note starts after size - 1 steps and still needs its ring: ui_payment has 4 notes, so
  // 3 * 0.08 + 0.35 = 0.59 s. The list must not be empty, as the unsigned size() - 1 would wrap.
  SoundRecipe recipe{step * static_cast<float>(notes.size() - 1) + ring + tail, {}};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // A rest adds no voice but keeps its slot, because start times come from the index: the second
    // beep of enemy_mineTip starts at 2 * 0.15 = 0.3 s.
    if (notes[i] == kRest) continue;
    float hz = Hz(notes[i]);
    recipe.voices.push_back({wave, step * static_cast<float>(i), ring, hz, hz, 0.5f, 0.005f, decay});
  }
  return recipe;
}

SoundRecipe Blip(float seconds, float fromHz, float toHz, Wave wave, float decay) {
  return {seconds, {{wave, 0, seconds, fromHz, toHz, 0.6f, 0.002f, decay}}};
}

// A bullet passing close: a hiss that falls in pitch.
SoundRecipe Whiz(float seconds, float fromHz, float toHz) {
  // The rise takes a third of the clip, so the sound swells before it fades. The noise moves at
  // three times the tone's pitch: 4950 down to 1500 for enemy_bullet1.
  return {seconds,
          {{Wave::Noise, 0, seconds, fromHz * 3, toHz * 3, 0.6f, seconds / 3, 6},
           {Wave::Sine, 0, seconds, fromHz, toHz, 0.3f, seconds / 3, 6}}};
}

// Metal struck: a tone and its inharmonic partner ringing out.
SoundRecipe MetalHit(float seconds, float hz) {
  // A flat 0.02 s tick marks the strike. The partner is no whole multiple of the tone, which
  // sounds metallic rather than musical, and it dies away sooner.
  return {seconds,
          {{Wave::Noise, 0, 0.02f, 9000, 9000, 0.6f, 0, 0},
           {Wave::Sine, 0, seconds, hz, hz, 0.6f, 0.001f, 12},
           {Wave::Sine, 0, seconds, hz * 2.76f, hz * 2.76f, 0.3f, 0.001f, 16}}};
}

// A called-out line: syllables of a gliding, buzzy voice.
SoundRecipe Callout(const Notes& syllables, float syllable) {
  // The extra 0.25 s is silence after the last syllable: battle_go lasts 2 * 0.35 + 0.25 = 0.95 s.
  SoundRecipe recipe{syllable * static_cast<float>(syllables.size()) + 0.25f, {}};
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    float hz = Hz(syllables[i]);
    float at = syllable * static_cast<float>(i);
    // Filling only 0.9 of the slot leaves a gap that separates the syllables; the pitch glides
    // from 10% above the note to 10% below it.
    recipe.voices.push_back({Wave::Saw, at, syllable * 0.9f, hz * 1.1f, hz * 0.9f, 0.35f, 0.02f, 3});
    recipe.voices.push_back({Wave::Noise, at, syllable * 0.9f, 2500, 1800, 0.15f, 0.02f, 4});
  }
  return recipe;
}

// Rising and falling alarm, `cycles` times.
SoundRecipe Siren(float seconds, int cycles) {
  SoundRecipe recipe{seconds, {}};
  // Each cycle is one rise and one fall, so battle_boss_warning has four sweeps of 1.5 / 4 = 0.375
  // s. `cycles` must be at least 1.
  float half = seconds / static_cast<float>(2 * cycles);
  for (int i = 0; i < 2 * cycles; ++i) {
    bool up = i % 2 == 0;
    recipe.voices.push_back(
        {Wave::Triangle, half * static_cast<float>(i), half, up ? 600.0f : 1100.0f, up ? 1100.0f : 600.0f, 0.5f, 0, 0});
  }
  return recipe;
}

// Evenly spaced noise thumps over a low hum: footsteps, rotor blades, gunfire bursts.
SoundRecipe Thumps(float seconds, int count, float brightness, float humHz, float decay) {
  SoundRecipe recipe{seconds, {}};
  // A thump lasts until the next one starts: 4 s with 48 thumps gives 12 a second for the
  // helicopter. `count` must not be zero.
  float gap = seconds / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    recipe.voices.push_back(
        {Wave::Noise, gap * static_cast<float>(i), gap, brightness, brightness / 2, 0.8f, 0.002f, decay});
  }
  if (humHz > 0) recipe.voices.push_back({Wave::Saw, 0, seconds, humHz, humHz, 0.15f, 0.05f, 0});
  return recipe;
}

SoundRecipe Explosion(float seconds) {
  return {
      seconds,
      {{Wave::Noise, 0, seconds, 3500, 120, 1.0f, 0.003f, 2.5f}, {Wave::Sine, 0, seconds, 65, 30, 0.9f, 0.005f, 2}}};
}

// A looping tune: a lead over a bass line, both repeated to fill `seconds`.
SoundRecipe Music(float seconds, float beat, const Notes& lead, const Notes& bass, Wave leadWave) {
  SoundRecipe recipe{seconds, {}};
  // Choose lengths that hold whole passes of both lists, or the loop breaks off mid-phrase:
  // bgm_main1 has 16 / 0.25 = 64 beats, four passes of its 16 lead notes and eight of its 4 bass
  // notes.
  int beats = static_cast<int>(seconds / beat);
  for (int i = 0; i < beats; ++i) {
    int note = lead[static_cast<std::size_t>(i) % lead.size()];
    float at = beat * static_cast<float>(i);
    if (note != kRest) recipe.voices.push_back({leadWave, at, beat, Hz(note), Hz(note), 0.3f, 0.01f, 3});
    // The bass moves every second beat and holds for two, sounding two octaves below its written
    // note: 0 becomes 110 Hz.
    if (i % 2 == 0) {
      float low = Hz(bass[static_cast<std::size_t>(i / 2) % bass.size()] - 24);
      recipe.voices.push_back({Wave::Triangle, at, beat * 2, low, low, 0.4f, 0.01f, 1});
    }
    if (i % 4 == 0) recipe.voices.push_back({Wave::Noise, at, 0.15f, 150, 80, 0.5f, 0.002f, 20});
  }
  return recipe;
}

// The transparent std::less<> lets FindRecipe search with a string_view without making a
// std::string.
std::map<std::string, SoundRecipe, std::less<>> MakeRecipes() {
  std::map<std::string, SoundRecipe, std::less<>> r;
  // Music: long loops.
  r["bgm_main1"] =
      Music(16, 0.25f, {3, 7, 10, 7, 12, 10, 7, 5, 3, 7, 10, 15, 14, 10, 7, kRest}, {3, 3, -2, 0}, Wave::Square);
  r["bgm_shop"] = Music(12, 0.3f, {7, 11, 14, 11, 9, 12, 16, 12}, {7, 2, 4, 0}, Wave::Triangle);
  r["bgm_battle_boss"] = Music(16, 0.2f, {0, 0, 3, 0, 6, 0, 5, 3, 0, 0, 3, 0, 7, 6, 5, 3}, {0, 0, -4, -2}, Wave::Saw);
  // Interface.
  r["ui_button"] = Blip(0.08f, 1200, 900, Wave::Square, 30);
  r["ui_select"] = Blip(0.12f, 800, 1300, Wave::Triangle, 15);
  r["ui_viewClose"] = Blip(0.15f, 900, 400, Wave::Triangle, 12);
  r["ui_popupView"] = Blip(0.25f, 400, 1000, Wave::Sine, 8);
  r["ui_notenough"] = Melody({-21, -22}, 0.16f, 0.16f, Wave::Square, 2);
  r["ui_payment"] = Melody({15, 19, 22, 27}, 0.08f, 0.35f, Wave::Sine, 6);
  r["ui_getcoins"] = Melody({19, 24, 27, 31}, 0.06f, 0.25f, Wave::Square, 10);
  r["ui_getdiamond"] = Melody({22, 26, 29, 34}, 0.07f, 0.35f, Wave::Sine, 7);
  r["ui_upgrade"] = Melody({3, 7, 10, 15, 19}, 0.1f, 0.4f, Wave::Triangle, 4);
  r["ui_gameOver"] = Melody({3, 2, 1, 0, -9}, 0.3f, 0.8f, Wave::Triangle, 2, 0.1f);
  r["ui_resultwin"] = Melody({3, 7, 10, 15, 10, 15, 19}, 0.18f, 0.9f, Wave::Square, 2.5f, 0.3f);
  r["ui_resultfail"] = Melody({7, 6, 5, 4, -5}, 0.28f, 0.7f, Wave::Saw, 2.5f, 0.2f);
  // Battle jingles and calls.
  r["battle_go"] = Callout({5, 10}, 0.35f);
  r["battle_win"] = Melody({3, 7, 10, 15, kRest, 15, 19, 22, 27}, 0.22f, 1.1f, Wave::Square, 1.5f, 0.2f);
  r["battle_fail"] = Melody({0, -1, -2, -3, -7, -12}, 0.3f, 0.9f, Wave::Saw, 2, 0.1f);
  r["battle_death"] = {1.2f,
                       {{Wave::Saw, 0, 1.2f, 220, 80, 0.5f, 0.01f, 2}, {Wave::Noise, 0, 0.3f, 800, 300, 0.4f, 0, 8}}};
  r["battle_frequentDeath"] = Callout({2, 5, 9, 5}, 0.3f);
  r["battle_hit"] = {
      0.2f, {{Wave::Noise, 0, 0.2f, 1200, 400, 0.9f, 0.001f, 18}, {Wave::Sine, 0, 0.2f, 120, 60, 0.6f, 0, 15}}};
  r["battle_run"] = Thumps(0.6f, 4, 600, 0, 25);
  r["battle_fire_in_the_hole"] = Callout({7, 7, 5, 2}, 0.28f);
  r["battle_boss_warning"] = Siren(1.5f, 2);
  for (int combo = 2; combo <= 8; ++combo) {
    // A higher, longer call for each step of the combo.
    Notes call = {combo, combo + 4};
    // Steps 2 to 4 have two syllables, 5 to 8 have three. Combo 2 lasts 2 * 0.28 + 0.25 = 0.81 s,
    // combo 8 lasts 3 * 0.34 + 0.25 = 1.27 s.
    if (combo >= 5) call.push_back(combo + 7);
    r["enemy_killcombo" + std::to_string(combo)] = Callout(call, 0.26f + 0.01f * static_cast<float>(combo));
  }
  // Enemies.
  r["enemy_Shoot"] = RifleShot(0.25f, 140);
  r["enemy_shootgun"] = {
      0.4f, {{Wave::Noise, 0, 0.4f, 4000, 600, 1.0f, 0.001f, 9}, {Wave::Sine, 0, 0.4f, 90, 45, 0.8f, 0, 9}}};
  for (int i = 1; i <= 5; ++i) {
    // Higher numbers are longer and start lower: 0.16 s from 1650 Hz for the first, 0.32 s from
    // 1050 Hz for the fifth.
    float seconds = 0.12f + 0.04f * static_cast<float>(i);
    r["enemy_bullet" + std::to_string(i)] = Whiz(seconds, 1800 - 150 * static_cast<float>(i), 500);
  }
  r["enemy_headshut0"] = {
      0.3f, {{Wave::Noise, 0, 0.3f, 2500, 700, 0.9f, 0.001f, 14}, {Wave::Sine, 0, 0.3f, 300, 100, 0.6f, 0, 12}}};
  r["enemy_headshut"] = {
      0.35f,
      {{Wave::Noise, 0, 0.35f, 3000, 800, 0.9f, 0.001f, 12}, {Wave::Sine, 0, 0.35f, 1500, 1500, 0.4f, 0.001f, 14}}};
  r["enemy_mineTip"] = Melody({27, kRest, 27}, 0.15f, 0.12f, Wave::Square, 4);
  r["enemy_hitMetal1"] = MetalHit(0.2f, 1400);
  r["enemy_hitMetal2"] = MetalHit(0.25f, 1100);
  r["enemy_hitMetal3"] = MetalHit(0.3f, 900);
  r["enemy_explode5"] = Explosion(1.5f);
  r["enemy_boss_helicopter"] = Thumps(4, 48, 500, 55, 14);
  r["enemy_boss_helicopter_fire_1"] = Thumps(0.45f, 5, 5000, 0, 30);
  r["enemy_boss_helicopter_fire_2"] = Explosion(0.5f);
  // Guns: rifles short and snappy, sniper rifles with a long tail.
  const std::pair<const char*, float> rifles[] = {
      {"gun_tommy_ak47", 110},      {"gun_tommy_famas", 150},   {"gun_tommy_m4a1", 135},
      {"gun_tommy_scarLight", 120}, {"gun_tommy_sr25a", 100},   {"gun_tommy_mpx", 170},
      {"gun_tommy_m4a1Gold", 130},  {"gun_tommy_mpxGold", 165}, {"gun_tommy_ak47Gold", 105}};
  // A deeper body also rings longer: 100 Hz gives 0.3 s, 150 Hz gives 0.25 s.
  for (const auto& [name, body] : rifles) r[name] = RifleShot(0.15f + 15.0f / body, body);
  const std::pair<const char*, float> snipers[] = {
      {"gun_sniper_awm", 70}, {"gun_sniper_cheytag", 55},     {"gun_sniper_fr_f2", 80},
      {"gun_sniper_m14", 95}, {"gun_sniper_m14ebr", 90},      {"gun_sniper_m15", 85},
      {"gun_sniper_m99", 50}, {"gun_sniper_sniperrifle", 75}, {"gun_sniper_msr", 65}};
  // The same rule with a longer base: 50 Hz gives 1.3 s, 75 Hz gives 1.1 s.
  for (const auto& [name, body] : snipers) r[name] = SniperShot(0.7f + 30.0f / body, body);
  return r;
}

}  // namespace

const SoundRecipe* FindRecipe(std::string_view name) {
  // Made once and never changed afterwards, so the returned pointers stay valid until the program
  // exits.
  static const auto recipes = MakeRecipes();
  auto it = recipes.find(name);
  return it == recipes.end() ? nullptr : &it->second;
}

}  // namespace sound

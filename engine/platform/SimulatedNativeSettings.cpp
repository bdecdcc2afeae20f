/*
 * Turns JSON text into settings, keeping the default for whatever is missing or wrong. Load reads
 * a file and hands its text to FromJson, which resets the result and walks the root object with a
 * SettingsReader. The reader works from tables that pair a member's name with a function writing
 * straight into the target field. Each problem is logged with its path and clears one shared flag,
 * which becomes the return value, so reading goes on after an error and one pass reports many.
 */
#include "engine/platform/SimulatedNativeSettings.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads members of the settings, logging each that is wrong with where it is.
class SettingsReader {
 public:
  using Member = std::function<void(const json& value, const std::string& where)>;

  // The member functions it hands out hold references to this reader and to their target fields,
  // so they must be used while both exist.
  explicit SettingsReader(std::string_view source) : source_(source) {}
  bool clean() const { return clean_; }

  // Returns nothing, which lets the readers leave with "return Problem(...)". Once cleared, the
  // flag is never set again.
  void Problem(const std::string& where, const std::string& what) {
    Debug::LogError(source_ + ": " + where + " " + what + "; its default is kept");
    clean_ = false;
  }

  // Each member of `object` by its reader; an unknown member is logged and skipped.
  void Object(const json& object, const std::string& where, const std::map<std::string, Member, std::less<>>& members) {
    // A member absent from the object has its reader never called, so the field keeps the value it
    // had before.
    if (!object.is_object()) return Problem(where, "is not an object");
    for (const auto& [key, value] : object.items()) {
      // Builds the path used in the log: "duration" inside "ads" becomes "ads.duration", while a
      // root member has no leading dot.
      const std::string path = where.empty() ? key : where + "." + key;
      auto it = members.find(key);
      if (it == members.end()) {
        Debug::LogWarning(source_ + ": unknown member " + path + " is ignored");
        // An unknown member is a mere warning, yet it still makes the result false, so a misspelt
        // name does not go unnoticed.
        clean_ = false;
        continue;
      }
      it->second(value, path);
    }
  }

  Member Bool(bool& out) {
    return [this, &out](const json& value, const std::string& where) {
      if (!value.is_boolean()) return Problem(where, "is not true or false");
      out = value.get<bool>();
    };
  }

  Member Text(std::string& out) {
    return [this, &out](const json& value, const std::string& where) {
      if (!value.is_string()) return Problem(where, "is not a text");
      out = value.get<std::string>();
    };
  }

  Member Seconds(double& out) {
    return [this, &out](const json& value, const std::string& where) {
      // The type is tested first because get<double> throws on a value that is not a number. Whole
      // numbers are accepted, so 2 is read as 2.0; zero is allowed.
      if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0) {
        return Problem(where, "is not a number of seconds >= 0");
      }
      out = value.get<double>();
    };
  }

  template <class E>
  Member Choice(E& out, std::initializer_list<std::pair<const char*, E>> names) {
    // The names are copied into a table the returned function owns, since the array behind an
    // initializer list does not outlive the call.
    std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
    return [this, &out, table](const json& value, const std::string& where) {
      std::string expected;
      for (const auto& [name, choice] : table) {
        if (value.is_string() && value.get<std::string>() == name) {
          out = choice;
          return;
        }
        // The list of choices is collected during the search and used just when nothing matches. A
        // 5 given for an answer is logged as: is 5, not one of "succeed", "fail", "silent".
        // Matching is exact, including case.
        expected += (expected.empty() ? "\"" : ", \"") + name + "\"";
      }
      Problem(where, "is " + value.dump() + ", not one of " + expected);
    };
  }

  Member Answer(NativeAnswer& out) {
    return Choice(out,
                  {{"succeed", NativeAnswer::Succeed}, {"fail", NativeAnswer::Fail}, {"silent", NativeAnswer::Silent}});
  }

  Member Pay(PayAnswer& out) {
    return Choice(out, {{"succeed", PayAnswer::Succeed},
                        {"fail", PayAnswer::Fail},
                        {"cancel", PayAnswer::Cancel},
                        {"pending", PayAnswer::Pending},
                        {"silent", PayAnswer::Silent}});
  }

  void Orders(const json& array, const std::string& where, std::vector<StoreOrder>& out) {
    if (!array.is_array()) return Problem(where, "is not an array");
    for (std::size_t i = 0; i < array.size(); ++i) {
      StoreOrder order;
      Object(array[i], where + "[" + std::to_string(i) + "]",
             {{"gameOrderId", Text(order.gameOrderId)},
              {"productId", Text(order.productId)},
              {"gameExtra", Text(order.gameExtra)},
              {"statusCode", Text(order.statusCode)}});
      // Added even when the element had problems, so the list gains one order per array element
      // and an element that is not an object gives a default order.
      out.push_back(std::move(order));
    }
  }

  // Reads one ad script, and for the top-level "ads" also the scripts by placement. The nested
  // call passes no placement map, so a "placements" member inside a placement counts as unknown.
  void Ad(const json& object, const std::string& where, AdScript& out,
          std::map<std::string, AdScript, std::less<>>* placements) {
    std::map<std::string, Member, std::less<>> members{
        {"outcome", Choice(out.outcome, {{"closed", AdOutcome::Closed},
                                         {"failed", AdOutcome::Failed},
                                         {"noClose", AdOutcome::NoClose},
                                         {"silent", AdOutcome::Silent}})},
        {"rewarded", Bool(out.rewarded)},
        {"duration", Seconds(out.duration)},
    };
    if (placements) {
      // Read after the other members, so a placement starts from the whole of "ads".
      members["placements"] = [](const json&, const std::string&) {};
    }
    // The library walks an object's members in key order, which would put "placements" ahead of
    // "rewarded"; hence the empty reader above and the separate pass below.
    Object(object, where, members);
    if (placements && object.is_object() && object.contains("placements")) {
      const json& byName = object["placements"];
      if (!byName.is_object()) return Problem(where + ".placements", "is not an object");
      for (const auto& [name, script] : byName.items()) {
        // Starts from the general script, so a placement states just what differs. If "ads" has a
        // duration of 5 and placement "x" gives the outcome "failed", "x" fails and keeps the 5. A
        // wrong value inside a placement likewise falls back to the one from "ads".
        AdScript placement = out;
        Ad(script, where + ".placements." + name, placement, nullptr);
        (*placements)[name] = placement;
      }
    }
  }

  void Config(const json& object, const std::string& where, std::map<std::string, std::string, std::less<>>& out) {
    if (!object.is_object()) return Problem(where, "is not an object");
    for (const auto& [key, value] : object.items()) {
      // Texts are taken as they are, because dump would put quotes around them.
      if (value.is_string()) {
        out[key] = value.get<std::string>();
      } else if (value.is_number() || value.is_boolean()) {
        // Numbers and booleans are stored as their JSON text, so true becomes "true" and 3 becomes
        // "3". Null, arrays and objects are reported, and their key is left out.
        out[key] = value.dump();
      } else {
        Problem(where + "." + key, "is not a text, number or boolean");
      }
    }
  }

  void Messages(const json& array, const std::string& where, std::vector<ScriptedNativeMessage>& out) {
    if (!array.is_array()) return Problem(where, "is not an array");
    for (std::size_t i = 0; i < array.size(); ++i) {
      const std::string path = where + "[" + std::to_string(i) + "]";
      ScriptedNativeMessage message;
      Object(array[i], path,
             {{"object", Text(message.object)},
              {"method", Text(message.method)},
              {"text", Text(message.text)},
              {"at", Seconds(message.at)}});
      // A message without a method is dropped while the ones after it are still read. An object
      // name is not required here.
      if (message.method.empty()) {
        Problem(path, "has no method");
        continue;
      }
      out.push_back(std::move(message));
    }
  }

 private:
  std::string source_;
  bool clean_ = true;
};

}  // namespace

// Falls back to the general script when the placement has none of its own. The result refers into
// these settings, so a caller that needs it after they change must copy it. The map's transparent
// comparator allows the lookup without building a string.
const AdScript& SimulatedNativeSettings::AdFor(std::string_view placement) const {
  auto it = placements.find(placement);
  return it == placements.end() ? ads : it->second;
}

bool SimulatedNativeSettings::FromJson(std::string_view text, SimulatedNativeSettings& out, std::string_view source) {
  // Done before parsing, so both early returns below leave plain defaults, and nothing from an
  // earlier use of `out` survives.
  out = SimulatedNativeSettings();
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number beyond a double
    Debug::LogError(std::string(source) + " is not JSON (" + e.what() + "); every default is kept");
    return false;
  }
  if (!root.is_object()) {
    Debug::LogError(std::string(source) + " is not a JSON object; every default is kept");
    return false;
  }
  SettingsReader reader(source);
  SimulatedNativeSettings& s = out;
  // The readers write directly into `out`, so members read correctly are kept even when others
  // fail and the result is false.
  reader.Object(
      root, "",
      {{"answerDelay", reader.Seconds(s.answerDelay)},
       {"ready", reader.Bool(s.ready)},
       {"enableLog", reader.Bool(s.enableLog)},
       {"init", reader.Answer(s.init)},
       {"login", reader.Answer(s.login)},
       {"userId", reader.Text(s.userId)},
       {"token", reader.Text(s.token)},
       {"pay", reader.Pay(s.pay)},
       {"orders", [&](const json& v, const std::string& where) { reader.Orders(v, where, s.orders); }},
       {"ads", [&](const json& v, const std::string& where) { reader.Ad(v, where, s.ads, &s.placements); }},
       {"config", [&](const json& v, const std::string& where) { reader.Config(v, where, s.config); }},
       {"networkConnected", reader.Bool(s.networkConnected)},
       {"messages", [&](const json& v, const std::string& where) { reader.Messages(v, where, s.messages); }}});
  return reader.clean();
}

bool SimulatedNativeSettings::Load(const std::string& path, SimulatedNativeSettings& out) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  // The stream tells whether the file opened and could be read. An empty file passes this test and
  // is then reported by FromJson as not being JSON.
  if (!file || file.bad()) {
    out = SimulatedNativeSettings();
    Debug::LogError("Cannot read the native settings file " + path + "; every default is kept");
    return false;
  }
  return FromJson(text.str(), out, "native settings " + path);
}

}  // namespace engine

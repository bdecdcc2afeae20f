/*
 * Turns the bundle records into the bytes of the dependency file. The packed form needs two passes
 * over the records, because the name table stands before them: the first numbers the names, the
 * second writes the records with those numbers. The text form repeats the names in full, one value
 * a line.
 */
#include "tools/pack/DependencyFileWriter.h"

#include <map>
#include <string>

#include "engine/io/ByteWriter.h"

namespace pack {

std::vector<std::uint8_t> WritePackedDependencyFile(const std::vector<AssetBundleData>& records) {
  // The name table: every full name and dependency once, in order of first use.
  std::vector<const std::string*> names;
  std::map<std::string, std::int32_t> indexOf;
  // Gives a name its number, adding it on first sight: a record A that depends on B makes A 0 and
  // B 1, and asking for B again returns 1. The pointers kept in the list stay valid because a
  // std::map does not move its keys.
  auto index = [&](const std::string& name) {
    auto [it, added] = indexOf.try_emplace(name, static_cast<std::int32_t>(names.size()));
    if (added) names.push_back(&it->first);
    return it->second;
  };
  for (const AssetBundleData& record : records) {
    index(record.fullName);
    for (const std::string& dependency : record.dependencies) index(dependency);
  }

  engine::ByteWriter out;
  out.WriteBytes(std::vector<std::uint8_t>{'A', 'B', 'D', 'B'});
  out.WriteI32(static_cast<std::int32_t>(names.size()));
  for (const std::string* name : names) out.WriteString(*name);
  for (const AssetBundleData& record : records) {
    out.WriteString(record.debugName);
    // The first pass has seen this name already, so the table written above cannot grow here.
    out.WriteI32(index(record.fullName));
    out.WriteString(record.shortName);
    out.WriteString(record.hash);
    out.WriteI32(static_cast<std::int32_t>(record.compositeType));
    out.WriteI32(static_cast<std::int32_t>(record.dependencies.size()));
    for (const std::string& dependency : record.dependencies) out.WriteI32(index(dependency));
  }
  return std::move(out.bytes());
}

std::vector<std::uint8_t> WriteTextDependencyFile(const std::vector<AssetBundleData>& records) {
  std::string text = "ABDT\r\n";
  auto line = [&](const std::string& value) { text += value + "\r\n"; };
  for (const AssetBundleData& record : records) {
    line(record.debugName);
    line(record.fullName);
    line(record.shortName);
    line(record.hash);
    line(std::to_string(static_cast<int>(record.compositeType)));
    // The count comes before the names, so a record with two dependencies takes 6 + 2 + 1 = 9
    // lines.
    line(std::to_string(record.dependencies.size()));
    for (const std::string& dependency : record.dependencies) line(dependency);
    line("");  // the reader skips one line after every record
  }
  return {text.begin(), text.end()};
}

}  // namespace pack

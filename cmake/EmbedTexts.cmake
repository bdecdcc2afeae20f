# Writes a C++ source that holds text files as byte arrays, with a lookup by
# file name without extension:
#   std::string_view <FUNCTION>(std::string_view name);  // empty for an unknown name
# Run as: cmake -DOUTPUT=file.cpp -DFUNCTION=Name -DINPUTS="a.txt|b.txt" -P EmbedTexts.cmake

string(REPLACE "|" ";" INPUTS "${INPUTS}")

set(body "// Generated from the text files by cmake/EmbedTexts.cmake; do not edit.\n")
string(APPEND body "#include <string_view>\n\nnamespace {\n")
set(table "")
set(index 0)
foreach(input ${INPUTS})
  get_filename_component(name ${input} NAME_WE)
  file(READ ${input} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char kText${index}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${name}\", std::string_view(reinterpret_cast<const char*>(kText${index}), ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "struct Entry {\n  std::string_view name, text;\n};\nconst Entry kEntries[] = {\n${table}};\n")
string(APPEND body "}  // namespace\n\nstd::string_view ${FUNCTION}(std::string_view name) {\n")
string(APPEND body "  for (const Entry& e : kEntries) {\n    if (e.name == name) return e.text;\n  }\n  return {};\n}\n")
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)

# Shared compile settings and the helpers that turn a folder into a target.

add_library(sandbag_options INTERFACE)
target_compile_options(sandbag_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# g++ reports false overlaps in optimised std::string concatenation (its bug 105329).
target_compile_options(sandbag_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(SANDBAG_WERROR)
  target_compile_options(sandbag_options INTERFACE -Werror)
endif()
if(SANDBAG_SANITIZE)
  target_compile_options(sandbag_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(sandbag_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(sandbag_options INTERFACE ${CMAKE_SOURCE_DIR})

# A static library of every .cpp below `dir` (except those below the EXCLUDE folder, which is a
# target of its own); an interface library while the folder has none. The other arguments are
# the libraries it links.
function(sandbag_folder_library name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(excluded ${arg_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${dir}/${excluded}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC sandbag_options ${arg_UNPARSED_ARGUMENTS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE sandbag_options ${arg_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# The game's folders, each a library on the engine; `game` links them together.
set(SANDBAG_GAME_LIBRARIES "" CACHE INTERNAL "")
function(sandbag_game_library folder)
  sandbag_folder_library(${folder} ${CMAKE_SOURCE_DIR}/${folder} engine)
  set(SANDBAG_GAME_LIBRARIES ${SANDBAG_GAME_LIBRARIES} ${folder} CACHE INTERNAL "")
endfunction()

# `game`: every game folder linked as one group, since the folders call each
# other both ways (the facade's command table names commands of later folders).
function(sandbag_game_target)
  set(members "")
  foreach(folder ${SANDBAG_GAME_LIBRARIES})
    get_target_property(kind ${folder} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      list(APPEND members ${folder})
    endif()
  endforeach()
  add_library(game INTERFACE)
  list(JOIN members "," group)
  target_link_libraries(game INTERFACE "$<LINK_GROUP:RESCAN,${group}>" engine)
endfunction()

# One test program per folder of tests/, every case its own ctest test (own process), named after
# the folder (slashes become underscores). The folder below it named in EXCLUDE is a program of its
# own; with DISPLAY the cases get the test display (tests/support/xvfb). The other arguments are the
# libraries it links.
function(sandbag_test_program folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DISPLAY" "EXCLUDE" "")
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*_test.cpp)
  foreach(excluded ${arg_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${root}/${excluded}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name ${folder})
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  add_executable(${name}_tests ${sources} ${support})
  target_link_libraries(${name}_tests PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest)
  target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # One variable per property: the test discovery splits lists apart.
  set(properties ENVIRONMENT "SANDBAG_PACKAGE=${CMAKE_BINARY_DIR}/package")
  if(arg_DISPLAY)
    list(APPEND properties ENVIRONMENT_MODIFICATION "SANDBAG_TEST_DISPLAY=set:${SANDBAG_TEST_DISPLAY_STATE}"
                           FIXTURES_REQUIRED test_display)
  endif()
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES ${properties})
endfunction()

# Adds the text files `inputs` to `target` as built-in resources, found by name
# through the generated function `function` (see cmake/EmbedTexts.cmake).
function(sandbag_embed_texts target function)
  set(inputs ${ARGN})
  list(JOIN inputs "|" joined)
  set(output ${CMAKE_BINARY_DIR}/generated/${function}.cpp)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DFUNCTION=${function} "-DINPUTS=${joined}"
                             -P ${CMAKE_SOURCE_DIR}/cmake/EmbedTexts.cmake
                     DEPENDS ${inputs} ${CMAKE_SOURCE_DIR}/cmake/EmbedTexts.cmake
                     COMMENT "Embedding ${function}" VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

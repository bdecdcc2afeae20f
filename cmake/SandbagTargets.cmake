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

# A static library of every .cpp below `dir`; an interface library while the folder has none.
function(sandbag_folder_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC sandbag_options ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE sandbag_options ${ARGN})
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

# One test program per folder of tests/, every case its own ctest test (own process).
function(sandbag_test_program folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  add_executable(${folder}_tests ${sources} ${support})
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  target_include_directories(${folder}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "SANDBAG_PACKAGE=${CMAKE_BINARY_DIR}/package")
endfunction()

# Additional clean files
cmake_minimum_required(VERSION 3.16)

if("${CONFIG}" STREQUAL "" OR "${CONFIG}" STREQUAL "RelWithDebInfo")
  file(REMOVE_RECURSE
  "CMakeFiles/mozura_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/mozura_autogen.dir/ParseCache.txt"
  "CMakeFiles/mozura_core_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/mozura_core_autogen.dir/ParseCache.txt"
  "CMakeFiles/mozura_gui_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/mozura_gui_autogen.dir/ParseCache.txt"
  "mozura_autogen"
  "mozura_core_autogen"
  "mozura_gui_autogen"
  "tests/CMakeFiles/core_tests_autogen.dir/AutogenUsed.txt"
  "tests/CMakeFiles/core_tests_autogen.dir/ParseCache.txt"
  "tests/app/CMakeFiles/form1_tests_autogen.dir/AutogenUsed.txt"
  "tests/app/CMakeFiles/form1_tests_autogen.dir/ParseCache.txt"
  "tests/app/form1_tests_autogen"
  "tests/core_tests_autogen"
  )
endif()

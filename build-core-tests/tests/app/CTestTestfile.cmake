# CMake generated Testfile for 
# Source directory: /work/main/tests/app
# Build directory: /work/main/build-core-tests/tests/app
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[form1_tests]=] "/work/main/build-core-tests/tests/app/form1_tests")
set_tests_properties([=[form1_tests]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" _BACKTRACE_TRIPLES "/work/main/tests/app/CMakeLists.txt;3;add_test;/work/main/tests/app/CMakeLists.txt;0;")

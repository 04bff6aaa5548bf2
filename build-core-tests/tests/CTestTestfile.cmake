# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build-core-tests/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-core-tests/tests/core_tests[1]_include.cmake")
subdirs("text")
subdirs("store")
subdirs("ledger")
subdirs("app")

# CMake generated Testfile for 
# Source directory: /work/main/tests/store
# Build directory: /work/main/build-core-tests/tests/store
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.

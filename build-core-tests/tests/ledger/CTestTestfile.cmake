# CMake generated Testfile for 
# Source directory: /work/main/tests/ledger
# Build directory: /work/main/build-core-tests/tests/ledger
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.

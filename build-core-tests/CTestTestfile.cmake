# CMake generated Testfile for 
# Source directory: /work/main
# Build directory: /work/main/build-core-tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("text")
subdirs("store")
subdirs("ledger")
subdirs("ui")
subdirs("app")
subdirs("reports")
subdirs("settings")
subdirs("tests")

# The private JACK server of the real-transport tests, known to the whole tests/ tree (included from
# tests/CMakeLists.txt before any test folder). The server is started by the CTest fixture
# "jack_server" (tests/integration) and stopped after the last test that requires it. A test of any
# folder joins with
#   set_tests_properties(NAME PROPERTIES FIXTURES_REQUIRED jack_server RESOURCE_LOCK jack_server
#                        ENVIRONMENT "${VELMORA_JACK_TEST_ENV}")
# The server name is unique per build tree, so two builds (or a user's own JACK) never meet.
string(MD5 _velmora_tree_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_velmora_tree_hash}" 0 10 _velmora_tree_hash)
set(VELMORA_JACK_SERVER_NAME "velmora-test-${_velmora_tree_hash}")
set(VELMORA_JACK_STATE_DIR "${CMAKE_BINARY_DIR}/tests/integration/jack")
set(VELMORA_JACK_SERVER_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/jack_server.sh")
set(VELMORA_JACK_TEST_ENV
    "JACK_DEFAULT_SERVER=${VELMORA_JACK_SERVER_NAME}"
    "JACK_NO_START_SERVER=1"
    "VELMORA_MIDI_API=jack"
    "QT_QPA_PLATFORM=offscreen"
    "ASAN_OPTIONS=detect_leaks=0")

#!/usr/bin/env bash
# vostrel.sh run   install what is missing, build, run the client's main job
# vostrel.sh test  install what is missing, build under the sanitizers, run every test
set -euo pipefail
cd "$(dirname "$0")"
JOBS=$(nproc 2>/dev/null || echo 4)

PACKAGES="g++ cmake ninja-build pkg-config libtinyxml-dev libcjson-dev libcurl4-openssl-dev \
zlib1g-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless libcairo2-dev fonts-dejavu-core \
fonts-wqy-zenhei lld"

install_missing() {
  local missing=""
  for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing </dev/null
}

configure() { # dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

jvm_not_run() {
  echo "FAILED: the JVM tests did not run: $*" >&2
  exit 1
}

# The JDK from JAVA_HOME when set, else the javac on the path.
jvm_tests() {
  local javac
  if [ -n "${JAVA_HOME:-}" ]; then
    javac="$JAVA_HOME/bin/javac"
    [ -x "$javac" ] || jvm_not_run "JAVA_HOME ($JAVA_HOME) holds no bin/javac"
  else
    javac=$(command -v javac 2>/dev/null) || jvm_not_run "no javac on the path (install default-jdk-headless)"
    javac=$(readlink -f "$javac")
  fi
  local bin
  bin=$(dirname "$javac")
  [ -x "$bin/java" ] || jvm_not_run "no java beside $javac"
  # The bridge's behaviour is tested, not its speed: built without
  # optimisation or debug information, it takes a fraction of the time.
  configure build-jvm -DVOSTREL_TESTS=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g0 -DNDEBUG" \
    -DJava_JAVAC_EXECUTABLE="$javac" -DJava_JAVA_EXECUTABLE="$bin/java" ||
    jvm_not_run "build-jvm could not be configured"
  cmake --build build-jvm -j "$JOBS" --target jvm_tests ||
    jvm_not_run "they could not be built (a JDK 17 with its JNI headers is needed)"
  local count
  count=$(cd build-jvm && ctest -N -R '^jvm[.]' | sed -n 's/^Total Tests: *//p') || count=0
  [ "${count:-0}" -gt 0 ] || jvm_not_run "ctest found none in build-jvm"
  (cd build-jvm && ctest -j "$JOBS" --output-on-failure --timeout 300 --no-tests=error -R '^jvm[.]') ||
    { echo "FAILED: JVM tests" >&2; exit 1; }
}

case "${1:-}" in
  run)
    install_missing
    configure build -DVOSTREL_TESTS=OFF
    cmake --build build -j "$JOBS" --target vostrel2-desktop
    shift
    exec ./build/tools/desktop/vostrel2 "$@"
    ;;
  test)
    trap 'echo "vostrel.sh test: $((SECONDS / 60)) min $((SECONDS % 60)) s"' EXIT
    install_missing
    # Line tables are all the sanitizers' reports read: their file and line
    # come out as with full debug information, and the build is quicker.
    configure build-asan -DVOSTREL_SANITIZE=ON -DVOSTREL_BENCH=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    cmake --build build-asan -j "$JOBS"
    # A test whose memory runs away fails with a report instead of taking
    # the machine down.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:hard_rss_limit_mb=6144
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build-asan && ctest -j "$JOBS" --output-on-failure --timeout 300)
    # The platform bridge in a JVM, without sanitizers (a JVM does not load
    # their runtimes cleanly). Not running them is a failure, not a pass.
    if [ -d tests/jvm ]; then
      jvm_tests
    fi
    # The connection tests again under ThreadSanitizer, built at -O1 with
    # line tables (the test code at -O0): its reports keep their lines, the
    # build takes less time. The screens are built plain (Classes/CMakeLists.txt).
    if [ -d tests/NetCenter ]; then
      configure build-tsan -DVOSTREL_TSAN=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
      cmake --build build-tsan -j "$JOBS" --target test_NetCenter
      export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
      (cd build-tsan && ctest -j "$JOBS" --output-on-failure --timeout 300 -R '^(Connection|NetCtrl|GoSocket)')
    fi
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

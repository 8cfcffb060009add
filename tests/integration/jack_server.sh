#!/usr/bin/env bash
# Starts or stops a private JACK server with the dummy backend for the real-transport tests.
#
#   jack_server.sh start STATE_DIR     start the server named $JACK_DEFAULT_SERVER, wait until it runs
#   jack_server.sh stop STATE_DIR      stop the server this script started (and nothing else)
#
# The server gets its own name (JACK_DEFAULT_SERVER, set by CTest per build tree), so it never meets a
# JACK server of the user's or of another build running at the same time. Its pid is kept in
# STATE_DIR/jackd.pid; stop only ever signals that pid, and only while it is still our jackd.
set -euo pipefail

action=${1:-}
state_dir=${2:-}
if [ -z "$action" ] || [ -z "$state_dir" ]; then
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
fi
server=${JACK_DEFAULT_SERVER:-velmora-test}
# jack_lsp would otherwise start a server of its own while ours is still coming up.
export JACK_NO_START_SERVER=1
pid_file="$state_dir/jackd.pid"
log_file="$state_dir/jackd.log"

pid_alive() {
    [ -f "$pid_file" ] || return 1
    local pid
    pid=$(cat "$pid_file")
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null
}

# Alive and still a jackd (a pid file outlives its process, and pids are reused).
ours_alive() {
    pid_alive && grep -qa jackd "/proc/$(cat "$pid_file")/cmdline" 2>/dev/null
}

stop_pid() {
    local pid=$1
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

stop_server() {
    if ours_alive; then
        stop_pid "$(cat "$pid_file")"
    fi
    rm -f "$pid_file"
}

# A server of this build tree's own name whose pid file was lost (an interrupted run): only a jackd
# started with exactly this server name is ours.
stop_strays() {
    local pid
    for pid in $(pgrep -x jackd 2>/dev/null || true); do
        if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q -- "-n $server -d dummy"; then
            stop_pid "$pid"
        fi
    done
}

case "$action" in
start)
    mkdir -p "$state_dir"
    # A server left behind by an interrupted run of this build tree goes first.
    stop_server
    stop_strays
    if ! command -v jackd >/dev/null; then
        echo "jack_server.sh: jackd is not installed (Debian package jackd2)" >&2
        exit 1
    fi
    # setsid: the server must not die with CTest's process group of this one step, only when stopped.
    # -t: a test machine under full load can stall a client for a long while; with the default client
    # time-out the server then gives up on its clients and the tests lose their ports. A long period
    # keeps the wake-ups few.
    setsid jackd --no-realtime -t 10000 -n "$server" -d dummy -r 48000 -p 1024 </dev/null >"$log_file" 2>&1 &
    echo $! >"$pid_file"
    for _ in $(seq 1 100); do
        # The child may not have become jackd yet, so only its being alive counts here.
        if ! pid_alive; then
            echo "jack_server.sh: jackd exited at start; its log:" >&2
            cat "$log_file" >&2 || true
            rm -f "$pid_file"
            exit 1
        fi
        if jack_lsp -s "$server" >/dev/null 2>&1; then
            echo "jack_server.sh: JACK server \"$server\" runs (pid $(cat "$pid_file"))"
            exit 0
        fi
        sleep 0.1
    done
    echo "jack_server.sh: JACK server \"$server\" did not come up in 10 s; its log:" >&2
    cat "$log_file" >&2 || true
    stop_pid "$(cat "$pid_file")"
    rm -f "$pid_file"
    exit 1
    ;;
stop)
    stop_server
    stop_strays
    echo "jack_server.sh: JACK server \"$server\" stopped"
    ;;
*)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac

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

ours_alive() {
    [ -f "$pid_file" ] || return 1
    local pid
    pid=$(cat "$pid_file")
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && grep -qa jackd "/proc/$pid/cmdline" 2>/dev/null
}

stop_server() {
    if ours_alive; then
        local pid
        pid=$(cat "$pid_file")
        kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null; then
            kill -KILL "$pid" 2>/dev/null || true
        fi
    fi
    rm -f "$pid_file"
}

case "$action" in
start)
    mkdir -p "$state_dir"
    # A server left behind by an interrupted run of this build tree goes first.
    stop_server
    if ! command -v jackd >/dev/null; then
        echo "jack_server.sh: jackd is not installed (Debian package jackd2)" >&2
        exit 1
    fi
    # setsid: the server must not die with CTest's process group of this one step, only when stopped.
    setsid jackd --no-realtime -n "$server" -d dummy -r 48000 -p 256 </dev/null >"$log_file" 2>&1 &
    echo $! >"$pid_file"
    for _ in $(seq 1 100); do
        if ! ours_alive; then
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
    stop_server
    exit 1
    ;;
stop)
    stop_server
    echo "jack_server.sh: JACK server \"$server\" stopped"
    ;;
*)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac

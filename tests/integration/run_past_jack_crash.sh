#!/bin/sh
# Runs a test program over the JACK server. The system's RtMidi, destroying a JACK output, frees the
# port's buffer before it closes the JACK client whose process thread may still be reading it, and
# now and then the process ends in a crash inside libjack that no case of ours caused; a run that ends
# so is run again, at most twice. Every other ending, a failed expectation included, is the test's
# result as it stands.
attempt=1
while :; do
    out=$("$@" 2>&1)
    rc=$?
    printf '%s\n' "$out"
    [ "$rc" -eq 0 ] && exit 0
    printf '%s\n' "$out" | grep -q 'SUMMARY: AddressSanitizer: SEGV (.*libjack' || exit "$rc"
    [ "$attempt" -ge 3 ] && exit "$rc"
    attempt=$((attempt + 1))
    echo "run-past-jack-crash: a crash inside libjack; run $attempt of 3"
done

#!/usr/bin/env bash
# Runs one end-to-end case through cadhost and compares what it printed and wrote.
#   bash run_case.sh CADHOST CASE_DIR WORK_DIR
# A case folder holds script.scr and optionally:
#   drawing.dxf          opened with --open (it must come out unchanged)
#   project.sql          given with --project
#   args                 more cadhost arguments, one per line; $CASE and $WORK are replaced
#   expected.txt         the transcript (standard output)
#   expected-summary.txt the entity summary after the script
#   expected-stderr.txt  standard error, with the case and work folders written as $CASE and $WORK
#   stderr-contains      texts (one a line, $CASE and $WORK as above) that standard error must hold
#   expected-exit        the exit status (0 when absent)
#   expect-no-output     nothing may be written (no drawing, summary or picture)
#   check.py             run with ezdxf's Python on the saved drawing (argument 1) and the work
#                        folder (argument 2); it fails the case by exiting non-zero
set -u
cadhost=$1
case_dir=$(cd "$2" && pwd)
work=$3
rm -rf "$work"
mkdir -p "$work"

args=(--script "$case_dir/script.scr" --save "$work/out.dxf" --svg "$work/out.svg" --summary "$work/summary.txt")
[ -f "$case_dir/project.sql" ] && args+=(--project "$case_dir/project.sql")
[ -f "$case_dir/drawing.dxf" ] && args+=(--open "$case_dir/drawing.dxf")
if [ -f "$case_dir/args" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    [ -z "$line" ] && continue
    line=${line//\$CASE/$case_dir}
    line=${line//\$WORK/$work}
    args+=("$line")
  done < "$case_dir/args"
fi

before=""
[ -f "$case_dir/drawing.dxf" ] && before=$(sha256sum < "$case_dir/drawing.dxf")
# The drawing the case opens, for the audit of the saved one below.
opened=""
[ -f "$case_dir/drawing.dxf" ] && opened="$case_dir/drawing.dxf"
for ((k = 0; k + 1 < ${#args[@]}; ++k)); do
  [ "${args[k]}" = "--open" ] && opened=${args[k + 1]}
done

# Run where the work folder is, so files a case writes by relative name land there.
(cd "$work" && "$cadhost" "${args[@]}" > "$work/stdout.txt" 2> "$work/stderr.txt")
status=$?

failed=0
fail() { echo "FAIL: $*"; failed=1; }

expected_status=0
[ -f "$case_dir/expected-exit" ] && expected_status=$(tr -d '[:space:]' < "$case_dir/expected-exit")
if [ "$status" != "$expected_status" ]; then
  fail "exit status $status, expected $expected_status"
  echo "--- stderr:"; cat "$work/stderr.txt"
fi

compare() {  # expected actual what
  if ! diff -u "$1" "$2" > "$work/diff.txt"; then
    fail "$3 differs"
    cat "$work/diff.txt"
  fi
}

[ -f "$case_dir/expected.txt" ] && compare "$case_dir/expected.txt" "$work/stdout.txt" "transcript"
if [ -f "$case_dir/expected-summary.txt" ]; then
  if [ -f "$work/summary.txt" ]; then
    compare "$case_dir/expected-summary.txt" "$work/summary.txt" "summary"
  else
    fail "no summary was written"
  fi
fi
if [ -f "$case_dir/expected-stderr.txt" ]; then
  sed -e "s|$case_dir|\$CASE|g" -e "s|$work|\$WORK|g" "$work/stderr.txt" > "$work/stderr-normalised.txt"
  compare "$case_dir/expected-stderr.txt" "$work/stderr-normalised.txt" "standard error"
fi
if [ -f "$case_dir/stderr-contains" ]; then
  sed -e "s|$case_dir|\$CASE|g" -e "s|$work|\$WORK|g" "$work/stderr.txt" > "$work/stderr-normalised.txt"
  while IFS= read -r want || [ -n "$want" ]; do
    [ -z "$want" ] && continue
    grep -qF -- "$want" "$work/stderr-normalised.txt" || fail "standard error lacks: $want"
  done < "$case_dir/stderr-contains"
  [ "$failed" = 1 ] && { echo "--- stderr:"; cat "$work/stderr.txt"; }
fi
if [ -f "$case_dir/expect-no-output" ]; then
  for f in out.dxf out.svg summary.txt; do
    [ -e "$work/$f" ] && fail "$f was written"
  done
fi
if [ -n "$before" ] && [ "$before" != "$(sha256sum < "$case_dir/drawing.dxf")" ]; then
  fail "the opened drawing was changed"
fi

# A saved drawing must read back in an independent reader, and its audit may find nothing that the
# opened drawing did not have already (a record kept as it came keeps what is wrong with it).
py=${PYTHON:-/usr/bin/python3}
if [ "$failed" = 0 ] && [ -s "$work/out.dxf" ] && "$py" -c 'import ezdxf' 2>/dev/null; then
  if ! "$py" - "$work/out.dxf" "$opened" > "$work/ezdxf.txt" 2>&1 <<'PY'
import sys, ezdxf
def errors(path):
    return {str(e.message) for e in ezdxf.readfile(path).audit().errors}
new = errors(sys.argv[1]) - (errors(sys.argv[2]) if sys.argv[2] else set())
if new:
    print("\n".join(sorted(new)))
    sys.exit(1)
PY
  then
    fail "the saved drawing does not read back"
    cat "$work/ezdxf.txt"
  fi
fi

if [ "$failed" = 0 ] && [ -f "$case_dir/check.py" ]; then
  if ! "$py" "$case_dir/check.py" "$work/out.dxf" "$work" > "$work/check.txt" 2>&1; then
    fail "check.py failed"
    cat "$work/check.txt"
  fi
fi

exit $failed

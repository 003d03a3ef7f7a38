#!/usr/bin/env bash
# The shared cells are written through SharedLine only. The build cannot hold it (every window sees
# the interpreter's headers), so this does: outside the interpreter, which holds the cells, only
# SharedLine and the inline equation text it publishes may name Module1 or include that text.
set -euo pipefail
src="$1"
others="$(grep -rlE 'Module1|"InlineLineText\.h"' "$src" --include='*.h' --include='*.cpp' |
  grep -vE '/interpreter/|/problems/common/(SharedLine\.cpp|InlineLineText\.(h|cpp))$' || true)"
if [ -n "$others" ]; then
  echo "the shared cells are reached beside SharedLine in:" >&2
  echo "$others" >&2
  exit 1
fi
echo "shared cells: written through SharedLine only"

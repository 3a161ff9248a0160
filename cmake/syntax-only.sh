#!/bin/sh
# Compiler launcher of the include check: runs the compile command syntax only (a missing include
# is a front-end error) and leaves an empty object file, so that ninja counts the source as done
# until it or a header it reads changes.
out=""
prev=""
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
# The check's precompiled header is built for real: every source of the check reads it.
case "$out" in
  *.pch|*.gch) exec "$@" ;;
esac
"$@" -fsyntax-only || exit 1
[ -n "$out" ] && : > "$out"
exit 0

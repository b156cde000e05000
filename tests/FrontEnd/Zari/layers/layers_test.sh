#!/usr/bin/env bash
# The workstation's floors: the shell is the one folder that knows every window, so nothing else
# includes it; the window layer (frames/) and the Qt-free core (core/) include no window folder.
set -u
top=${1:?usage: layers_test.sh <source-top>}
zari=$top/FrontEnd/Zari
status=0
above=$(cd "$zari" && grep -rn --include='*.h' --include='*.cpp' '#include "FrontEnd/Zari/shell/' . | grep -v '^\./shell/')
if [ -n "$above" ]; then
    echo "files outside shell/ include the shell:"; echo "$above"; status=1
fi
# Everything but the floors below the windows is a window folder or the shell.
below='^(algo|cache|comms|core|dispatch|factory|frames|optionmath|ordersend|settings|subscriptions)$'
for floor in core frames; do
    wrong=$(cd "$zari" && grep -rn --include='*.h' --include='*.cpp' -o '#include "FrontEnd/Zari/[a-z0-9]*/' "$floor" |
        while IFS= read -r hit; do
            dir=${hit##*Zari/}; dir=${dir%/}
            [[ $dir =~ $below ]] || echo "$hit"
        done)
    if [ -n "$wrong" ]; then
        echo "$floor/ includes a folder above it:"; echo "$wrong"; status=1
    fi
done
exit $status

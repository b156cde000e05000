#!/usr/bin/env bash
# The workstation's floors, checked over the includes: every folder of FrontEnd/Zari is a library,
# a shared part, a window (or feature) or the shell, and no include leans the wrong way.
#
# A window includes no other window; a library or shared part includes no window; only the shell
# includes the shell; core/ and frames/ include no shared part but the models the cache holds.
# docs/architecture.md says what each folder holds; a new folder is classed here and there, else
# this check names it. Each lean is printed as "from -> into: file:line", then the folder pairs.
set -u
top=${1:?usage: layers_test.sh <source-top>}
zari=$top/FrontEnd/Zari

libraries='comms factory optionmath subscriptions cache settings dispatch ordersend core frames'
shared='dialogs oesettings hotkeyorders colfilter utilityframe tradefiles orderform book quoterow records staging'
windows='acctvalues alerts algo aoe automation basket chart desk ladder level1 level2 login maintenance
         marketinfo monitor news optchain optoe orderhistory positions quotelists'

declare -A class
for d in $libraries; do class[$d]=library; done
for d in $shared; do class[$d]=shared; done
for d in $windows; do class[$d]=window; done
class[shell]=shell

status=0
for path in "$zari"/*/; do
    d=$(basename "$path")
    if [ -z "${class[$d]:-}" ]; then
        echo "unclassed folder: $d (class it in layers_test.sh and docs/architecture.md)"
        status=1
    fi
done

leans=0
declare -A pairs
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=${rest#*#include \"FrontEnd/Zari/}
    target=${target%%\"*}
    from=${file%%/*}
    into=${target%%/*}
    [ "$from" = "$into" ] && continue
    fc=${class[$from]:-}
    ic=${class[$into]:-}
    wrong=
    if [ "$ic" = shell ]; then
        wrong=1                                      # only the shell knows the shell
    elif [ "$ic" = window ] && [ "$fc" != shell ]; then
        wrong=1                                      # only the shell knows every window
    elif [[ $from =~ ^(core|frames)$ && $ic = shared && ! $into =~ ^(records|book)$ ]]; then
        wrong=1                                      # the floors every window stands on stay below
    fi                                               # the shared parts, but for the cache's models
    if [ -n "$wrong" ]; then
        echo "$from ($fc) -> $into ($ic): $file:$line includes $target"
        leans=$((leans + 1))
        pairs["$from -> $into"]=1
    fi
done < <(cd "$zari" && grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"FrontEnd/Zari/' . |
             sed 's|^\./||' | sed -E 's|#[[:space:]]*include[[:space:]]*"|#include "|' | sort)

if [ $leans -gt 0 ]; then
    echo "${#pairs[@]} leans ($leans includes):"
    printf '  %s\n' "${!pairs[@]}" | sort
    status=1
fi
exit $status

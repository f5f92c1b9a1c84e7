# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for noctarion-almanac: its options, the values of --format, --paper and --day, the
# zone names of the system's tz database (and "local") for --zone, file names for --output.

_noctarion_almanac_zones() {
    local data=/usr/share/zoneinfo/tzdata.zi
    if [[ -r $data ]]; then
        # "Z Europe/London ..." names a zone, "L Europe/London GB" an alias.
        awk '$1 == "Z" { print $2 } $1 == "L" { print $3 }' "$data"
    elif [[ -r /usr/share/zoneinfo/zone1970.tab ]]; then
        awk '!/^#/ { print $3 }' /usr/share/zoneinfo/zone1970.tab
    fi
    echo local
}

_noctarion_almanac() {
    local cur prev words cword
    _init_completion -s 2>/dev/null || {
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
    }

    # After "--" every word is WHEN: nothing to offer.
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -- ]] && return
    done

    case $prev in
        --format) mapfile -t COMPREPLY < <(compgen -W 'text csv json ics pdf' -- "$cur"); return ;;
        --paper) mapfile -t COMPREPLY < <(compgen -W 'a4 letter' -- "$cur"); return ;;
        --day) mapfile -t COMPREPLY < <(compgen -W 'ut local' -- "$cur"); return ;;
        --zone) mapfile -t COMPREPLY < <(compgen -W "$(_noctarion_almanac_zones)" -- "$cur"); return ;;
        --output)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            [[ $cur == '' || - == "$cur"* ]] && COMPREPLY+=(-)
            return
            ;;
        --with) mapfile -t COMPREPLY < <(compgen -W 'solunar path' -- "$cur"); return ;;
        --at | --lat | --lon | --place | --step) return ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--at --lat --lon --zone --place --format --output --paper --day
            --phase-only --with --step --help --version --' -- "$cur")
    fi
}

complete -F _noctarion_almanac noctarion-almanac

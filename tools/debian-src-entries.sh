#!/bin/bash
# Prints the deb-src entries that match the machine's own Debian package sources: for every
# enabled `deb` entry of this release (its suite is the release's code name or an alias of it,
# with or without a -updates/-security style suffix) a `deb-src` entry with the same URIs,
# suites, components and keys. Entries that already have their sources are left out.
# Usage: tools/debian-src-entries.sh sources|list [APT_ETC [CODENAME]]
#   sources: the entries of deb822 files (*.sources), as deb822 stanzas
#   list:    the entries of one-line files (sources.list, *.list), as one-line entries
# APT_ETC defaults to /etc/apt; CODENAME to VERSION_CODENAME of /etc/os-release.
set -euo pipefail
format=${1:?usage: debian-src-entries.sh sources|list [APT_ETC [CODENAME]]}
etc=${2:-/etc/apt}
codename=${3:-$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")}
# This script's own output is not a source of entries.
own=vantiro-src

# A suite of this release: its code name, alone or with a suffix (bookworm-updates,
# bookworm-security, bookworm/updates). Without a code name, Debian's release names.
suite_filter='
function this_release(suite,   base) {
  base = suite; sub(/[-\/].*/, "", base)
  if (codename != "") return base == codename
  return base ~ /^(stable|oldstable|testing|unstable|sid)$/
}'

case $format in
  sources)
    files=()
    for f in "$etc"/sources.list.d/*.sources; do
      [ -f "$f" ] && [ "$(basename "$f" .sources)" != "$own" ] && files+=("$f")
    done
    [ ${#files[@]} -gt 0 ] || exit 0
    # One stanza at a time: fields kept as they stand (continuation lines included), then
    # written again with Types: deb-src and this release's suites only.
    awk -v codename="$codename" "$suite_filter"'
      function flush(   i, n, words, types, has_deb, has_src, suites, kept, name) {
        if (count == 0) return
        types = value["types"]; enabled = tolower(value["enabled"])
        n = split(types, words, /[ \t]+/)
        has_deb = 0; has_src = 0
        for (i = 1; i <= n; i++) { if (words[i] == "deb") has_deb = 1; if (words[i] == "deb-src") has_src = 1 }
        if (has_deb && !has_src && enabled != "no" && value["uris"] !~ /^[ \t]*cdrom:/) {
          n = split(value["suites"], words, /[ \t]+/)
          kept = ""
          for (i = 1; i <= n; i++) if (words[i] != "" && this_release(words[i])) kept = kept " " words[i]
          if (kept != "") {
            if (printed++) print ""
            print "Types: deb-src"
            for (i = 1; i <= count; i++) {
              name = names[i]
              if (name == "types" || name == "architectures" || name == "enabled") continue
              if (name == "suites") { print "Suites:" kept; continue }
              printf "%s", text[i]
            }
          }
        }
        count = 0; split("", value); split("", names); split("", text)
      }
      FNR == 1 { flush() }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { if (count) { text[count] = text[count] $0 "\n" } next }
      {
        name = tolower($0); sub(/:.*/, "", name)
        rest = $0; sub(/^[^:]*:[ \t]*/, "", rest)
        names[++count] = name; text[count] = $0 "\n"; value[name] = rest
      }
      END { flush() }
    ' "${files[@]}"
    ;;
  list)
    files=()
    [ -f "$etc/sources.list" ] && files+=("$etc/sources.list")
    for f in "$etc"/sources.list.d/*.list; do
      [ -f "$f" ] && [ "$(basename "$f" .list)" != "$own" ] && files+=("$f")
    done
    [ ${#files[@]} -gt 0 ] || exit 0
    awk -v codename="$codename" "$suite_filter"'
      # Splits an entry into its options ("[...]" or ""), URI, suite and components.
      function parse(line,   rest) {
        options = ""; rest = line
        sub(/^[ \t]*deb(-src)?[ \t]+/, "", rest)
        if (rest ~ /^\[/) {
          options = rest; sub(/\].*/, "]", options); sub(/^\[[^]]*\][ \t]*/, "", rest)
          # Sources have no architecture.
          gsub(/arch[-+]?=[^] \t]*/, "", options); gsub(/[ \t]+/, " ", options)
          sub(/^\[ /, "[", options); sub(/ \]$/, "]", options)
          if (options == "[]") options = ""
        }
        n = split(rest, words, /[ \t]+/)
        uri = words[1]; suite = words[2]; sub(/\/$/, "", uri)
        components = ""
        for (i = 3; i <= n; i++) if (words[i] != "") components = components " " words[i]
      }
      { sub(/#.*/, "") }
      $1 == "deb-src" { parse($0); have[uri " " suite] = 1; next }
      $1 == "deb" { parse($0); if (uri !~ /^cdrom:/ && this_release(suite)) { entry[++count] = $0; key[count] = uri " " suite
                                                                              line_options[count] = options; line_uri[count] = words[1]
                                                                              line_suite[count] = suite; line_components[count] = components } }
      END {
        for (j = 1; j <= count; j++) {
          if (key[j] in have || key[j] in done) continue
          done[key[j]] = 1
          print "deb-src " (line_options[j] != "" ? line_options[j] " " : "") line_uri[j] " " line_suite[j] line_components[j]
        }
      }
    ' "${files[@]}"
    ;;
  *)
    echo "usage: debian-src-entries.sh sources|list [APT_ETC [CODENAME]]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Brings the translation catalogues up to date with their sources.
#
# Usage: scripts/update-translations.sh [--into DIR] [--seed FILE.ts]... [deliverable...]
#   --into DIR   work on copies in DIR (the originals stay as they are); the check test uses it
#   --seed FILE  fill messages that have no translation yet from FILE when FILE has the same
#                context and source text (FILE's language must match: *_<language>.ts)
#   deliverable  only these catalogues (default: all of the table)
#
# Each catalogue holds what lupdate finds in exactly its folders, so no message is in two
# catalogues. Existing translations are kept; messages gone from the sources are dropped.
# In the English catalogues a message whose source is plain English (no CJK letters, not an
# identifier) translates to itself; every other message is left for a translator.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
catalogues="$root/src/platform/lumeoresource/translations"
languages=(en zh_CN)

# Catalogue name -> source folders (relative to the repository).
deliverables=(
  "Lumeo|src/app"
  "lumeocore|src/plugins/lumeocoreplugin"
  "navigation|src/plugins/navigation"
  "stagedesk|src/plugins/stagedesk"
  "tooldesk|src/plugins/tooldesk"
  "bxwidgets|src/platform/bxwidgets"
  "flashdialog|src/libs/flashdialog"
  "lumeowidgets|src/libs/lumeowidgets"
  "picturetool|src/libs/picturetool"
  "picturecut|src/libs/picturecut"
  "textpicture|src/libs/textpicture"
  "canvasbase|src/libs/canvasbase"
  "devicedrawer|src/libs/devicedrawer"
)

into=""
seeds=()
only=()
while [ $# -gt 0 ]; do
  case "$1" in
    --into) into="$2"; shift 2 ;;
    --seed) seeds+=("$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"); shift 2 ;;
    --list) for d in "${deliverables[@]}"; do echo "${d%%|*}"; done; exit 0 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) only+=("$1"); shift ;;
  esac
done

lupdate_bin="$(command -v lupdate || command -v lupdate-qt5)"
out="$catalogues"
if [ -n "$into" ]; then
  mkdir -p "$into"
  out="$(cd "$into" && pwd)"
  cp "$catalogues"/*.ts "$out"/ 2>/dev/null || true
fi

fill() { # fill <ts> <language> [seed...]
  python3 - "$@" <<'EOF'
import re, sys
import xml.etree.ElementTree as ET
ts, language, seeds = sys.argv[1], sys.argv[2], sys.argv[3:]
cjk = re.compile('[\u3000-\u9fff\uff00-\uffef]')
def identifier(text):
    return ' ' not in text and '_' in text
known = {}
for seed in seeds:
    if not seed.endswith('_' + language + '.ts'):
        continue
    for context in ET.parse(seed).getroot().iter('context'):
        name = context.findtext('name')
        for m in context.iter('message'):
            t = m.find('translation')
            if t is not None and t.text and t.get('type') not in ('unfinished', 'obsolete', 'vanished'):
                known.setdefault((name, m.findtext('source'), m.findtext('comment')), t.text)
tree = ET.parse(ts)
changed = False
for context in tree.getroot().iter('context'):
    name = context.findtext('name')
    for m in context.iter('message'):
        t = m.find('translation')
        if t is None or t.get('type') != 'unfinished' or m.get('numerus') == 'yes':
            continue
        source = m.findtext('source') or ''
        plain = language == 'en' and source and not cjk.search(source) and not identifier(source)
        # A guess lupdate made from another context stays for a translator to confirm.
        if t.text and not (plain and t.text == source):
            continue
        text = known.get((name, source, m.findtext('comment')))
        if text is None and plain:
            text = source
        if text is not None:
            t.text = text
            del t.attrib['type']
            changed = True
if changed:
    tree.write(ts, encoding='utf-8', xml_declaration=True)
EOF
}

for entry in "${deliverables[@]}"; do
  name="${entry%%|*}"
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " == *" $name "* ]]; then
    continue
  fi
  IFS=' ' read -r -a folders <<<"${entry#*|}"
  sources=()
  for f in "${folders[@]}"; do sources+=("$root/$f"); done
  for lang in "${languages[@]}"; do
    ts="$out/${name}_${lang}.ts"
    "$lupdate_bin" -silent -locations none -no-obsolete -disable-heuristic similartext -target-language "$lang" "${sources[@]}" -ts "$ts"
    fill "$ts" "$lang" "${seeds[@]}"
    # Once more, so the file keeps lupdate's own layout after the fill.
    "$lupdate_bin" -silent -locations none -no-obsolete -disable-heuristic similartext -target-language "$lang" "${sources[@]}" -ts "$ts"
  done
done

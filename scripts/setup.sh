# Shared by ./run and ./test: installs what is missing, configures and builds one preset.
# Sourced; expects PRESET and TARGETS. Progress goes to the terminal, details to build/<preset>.log.

set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
  local wanted missing
  wanted=$(grep -v '^#' "$ROOT/scripts/packages.txt" | tr -s ' \n' '\n' | sed '/^$/d')
  missing=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' $wanted 2>/dev/null | awk '$1 != "ii" {print $2}' || true)
  # Packages that dpkg has never heard of print nothing at all.
  for package in $wanted; do
    dpkg-query -W -f='${db:Status-Abbrev}' "$package" >/dev/null 2>&1 || missing="$missing $package"
  done
  missing=$(echo $missing | tr ' ' '\n' | sort -u | tr '\n' ' ')
  [ -z "${missing// }" ] && return 0
  echo "Installing:$missing"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing >/dev/null
}

build_preset() {
  export CCACHE_BASEDIR="$ROOT"
  local dir="$ROOT/build/$PRESET"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake --preset "$PRESET" -S "$ROOT" >"$ROOT/build/$PRESET.log" 2>&1 || { cat "$ROOT/build/$PRESET.log"; exit 1; }
  fi
  local jobs=${TOLVA_JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}
  # Ninja's own one-line progress is the display; on a failure the log says why.
  if [ -t 1 ]; then
    ninja -C "$dir" -j "$jobs" $TARGETS
  else
    ninja -C "$dir" -j "$jobs" $TARGETS >"$ROOT/build/$PRESET.build.log" 2>&1 || { tail -n 80 "$ROOT/build/$PRESET.build.log"; exit 1; }
  fi
}

mkdir -p "$ROOT/build"
install_missing_packages

#!/usr/bin/env bash
# Installs what is missing of the Debian packages and of the development server's. A second run does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

is_installed() {
  dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

missing=()
for package in $(sed 's/#.*//' scripts/packages.txt); do
  is_installed "$package" || missing+=("$package")
done
# Node may have come from elsewhere, and then Debian's would clash with it.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

if ((${#missing[@]} > 0)); then
  echo "Installing with apt-get$( ((EUID == 0)) || echo ", through sudo"): ${missing[*]}"
  if [[ " ${missing[*]} " == *" coturn "* ]]; then
    echo "Masking coturn.service first, or the package would start a relay for the whole network"
    as_root mkdir -p /etc/systemd/system
    as_root ln -sf /dev/null /etc/systemd/system/coturn.service
  fi
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

installed_from=devserver/node_modules/.installed-from
if ! cmp -s devserver/package-lock.json "$installed_from"; then
  echo "Installing the development server's packages with npm"
  (cd devserver && npm ci --no-audit --no-fund --loglevel=error)
  cp devserver/package-lock.json "$installed_from"
fi

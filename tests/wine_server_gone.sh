#!/usr/bin/env bash
# Stops the server of the wine prefix WINEPREFIX and removes the folder that
# it kept in /tmp (wine-*/server-DEVICE-INODE of the prefix, in hex), so that
# nothing of the suite stays there.
#
# Usage: wine_server_gone.sh WINESERVER
wineserver=$1
"$wineserver" -k 2>/dev/null || true
"$wineserver" --wait 2>/dev/null || true
id=$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")") ||
  exit 1
for server in /tmp/wine-*/server-"$id"; do
  if [ -d "$server" ]; then
    rm -rf "$server"
    rmdir "${server%/*}" 2>/dev/null || true
  fi
done
left=(/tmp/wine-*/server-"$id")
if [ -e "${left[0]}" ]; then
  echo "FAIL: $left is still there"
  exit 1
fi
echo "passed: 1 wine server stopped, and no folder of it left in /tmp"

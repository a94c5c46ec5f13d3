#!/usr/bin/env bash
# with-postgres.sh COMMAND [ARGS...]: runs COMMAND beside a throw-away PostgreSQL cluster.
#
# The cluster lives in a temporary folder, listens on a unix socket in that folder only (no TCP
# port, so runs side by side never meet), trusts whoever reaches the socket, and is stopped and
# removed when COMMAND ends, however it ends. COMMAND finds it through VOP_TEST_POSTGRES, a libpq
# connection string to its "postgres" database as the user "vop"; its exit code is the script's.
# PostgreSQL refuses to run as root: run as root (as CI does), the cluster runs as the user
# "nobody" in a folder of its own.
set -euo pipefail

find_bin() {
  if command -v "$1" >/dev/null 2>&1; then
    command -v "$1"
    return
  fi
  local found
  found=$(ls -d /usr/lib/postgresql/*/bin/"$1" 2>/dev/null | sort -V | tail -n 1)
  if [ -z "$found" ]; then
    echo "with-postgres: $1 not found (Debian package postgresql-15)" >&2
    exit 1
  fi
  echo "$found"
}
initdb=$(find_bin initdb)
pg_ctl=$(find_bin pg_ctl)

dir=$(mktemp -d "${TMPDIR:-/tmp}/vop_pg.XXXXXX")
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody: "$dir"
  as_owner=(runuser -u nobody --)
fi
cleanup() {
  "${as_owner[@]}" "$pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT

cd "$dir"
if ! "${as_owner[@]}" "$initdb" -D "$dir/data" -U vop -A trust -E UTF8 --no-locale >"$dir/initdb.log" 2>&1; then
  cat "$dir/initdb.log" >&2
  exit 1
fi
# fsync stays on: the tests kill servers in the middle of their work and expect the last
# committed copy.
if ! "${as_owner[@]}" "$pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
  -o "-c listen_addresses='' -c unix_socket_directories='$dir' -p 5432 -c max_connections=200" start >/dev/null; then
  cat "$dir/server.log" >&2
  exit 1
fi
cd - >/dev/null

export VOP_TEST_POSTGRES="host=$dir port=5432 user=vop dbname=postgres"
set +e
"$@"
status=$?
set -e
exit $status

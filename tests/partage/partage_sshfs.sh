#!/usr/bin/env bash
# Runs the shared-folder tests across two mounts of one folder, as two classroom PCs see a
# school share: an sshd of its own on 127.0.0.1 only, with its own host and user keys, and
# sshfs mounting the same folder twice. Everything is made in a temporary folder and taken
# down at the end. Where FUSE, sshd or sshfs is missing the test is skipped (exit 77).
set -uo pipefail
test_partage="$1"
shift

saute() { echo "SKIP: $*: the test across two mounts of a shared folder did not run"; exit 77; }

sshd_bin="$(command -v sshd || echo /usr/sbin/sshd)"
[ -x "$sshd_bin" ] || saute "no sshd (package openssh-server)"
command -v sshfs >/dev/null || saute "no sshfs (package sshfs)"
command -v ssh-keygen >/dev/null || saute "no ssh-keygen (package openssh-client)"
[ -c /dev/fuse ] && [ -r /dev/fuse ] && [ -w /dev/fuse ] || saute "no usable /dev/fuse"
demonte="$(command -v fusermount3 || command -v fusermount || true)"
[ -n "$demonte" ] || saute "no fusermount"

ici="$(mktemp -d)"
sshd_pid=""
nettoie() {
    for m in "$ici/pc1" "$ici/pc2" "$ici/partage/plein"; do
        mountpoint -q "$m" 2>/dev/null && { "$demonte" -u "$m" 2>/dev/null || umount -l "$m"; }
    done
    [ -n "$sshd_pid" ] && kill "$sshd_pid" 2>/dev/null && wait "$sshd_pid" 2>/dev/null
    rm -rf "$ici"
}
trap nettoie EXIT

mkdir -p "$ici/partage" "$ici/pc1" "$ici/pc2"
chmod 700 "$ici"
ssh-keygen -q -t ed25519 -N '' -f "$ici/cle_hote" || saute "ssh-keygen failed"
ssh-keygen -q -t ed25519 -N '' -f "$ici/cle_client" || saute "ssh-keygen failed"
cp "$ici/cle_client.pub" "$ici/autorisees"
chmod 600 "$ici/autorisees"

# A free port on the loopback interface.
port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' 2>/dev/null || echo 22022)"
utilisateur="$(id -un)"
cat >"$ici/sshd_config" <<CONF
ListenAddress 127.0.0.1
Port $port
HostKey $ici/cle_hote
AuthorizedKeysFile $ici/autorisees
AllowUsers $utilisateur
PasswordAuthentication no
KbdInteractiveAuthentication no
PubkeyAuthentication yes
PermitRootLogin prohibit-password
UsePAM no
StrictModes no
PidFile $ici/sshd.pid
Subsystem sftp internal-sftp
CONF
mkdir -p /run/sshd 2>/dev/null || true
"$sshd_bin" -D -e -f "$ici/sshd_config" 2>"$ici/sshd.log" &
sshd_pid=$!
for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done
kill -0 "$sshd_pid" 2>/dev/null || { cat "$ici/sshd.log"; saute "sshd did not start"; }

# No caching in the mounts: a school share shows each PC the others' writes at once.
options="port=$port,IdentityFile=$ici/cle_client,StrictHostKeyChecking=no"
options+=",UserKnownHostsFile=/dev/null,LogLevel=ERROR,cache=no,attr_timeout=0"
options+=",entry_timeout=0,negative_timeout=0"
for m in pc1 pc2; do
    sshfs -o "$options" "$utilisateur@127.0.0.1:$ici/partage" "$ici/$m" ||
        { cat "$ici/sshd.log"; saute "sshfs could not mount the share"; }
done

# A small file system inside the share, for the test of a share that fills up (root only).
mkdir -p "$ici/partage/plein"
if mount -t tmpfs -o size=256k,mode=0777 tmpfs "$ici/partage/plein" 2>/dev/null; then
    export VEK_PARTAGE_PLEIN=plein
fi

VEK_PARTAGE="$ici/pc1:$ici/pc2" "$test_partage" "$@"

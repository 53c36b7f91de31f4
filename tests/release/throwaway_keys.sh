#!/bin/sh
# Makes a throwaway release key and code-signing certificate in DIR, for a
# release made by a check (CI's, or a test of tools/release): an OpenPGP key
# without a passphrase that expires in two days, in the GnuPG home DIR/gnupg,
# and a self-signed certificate for code signing, DIR/cert.pem and
# DIR/cert.key. Prints the variables that tools/release reads; nothing of
# the keys is printed. A key made for another check is another key (the
# checks of a repository signed by another key).
#
#   tests/release/throwaway_keys.sh DIR [NAME]
#
# NAME goes into the key's and the certificate's names (default: throwaway).
# The release's Valid-Until is a day (HELLO_RELEASE_VALID_DAYS=1), which the
# key outlives. gpg-agent is stopped before it ends; a signature starts it
# again, which gpgconf --homedir DIR/gnupg --kill gpg-agent stops.

set -eu
dir=$1
label=${2:-throwaway}
mkdir -p "$dir/gnupg"
chmod 700 "$dir/gnupg"
gpg --homedir "$dir/gnupg" --batch --quiet --passphrase '' \
    --quick-generate-key "hello-modules $label key <$label@hello-modules.invalid>" ed25519 sign 2d 2>/dev/null
fingerprint=$(gpg --homedir "$dir/gnupg" --batch --with-colons --list-secret-keys 2>/dev/null |
    awk -F: '$1 == "fpr" { print $10; exit }')
gpgconf --homedir "$dir/gnupg" --kill gpg-agent
openssl req -x509 -newkey rsa:3072 -nodes -days 1 -subj "/CN=hello-modules $label code signing" \
    -addext extendedKeyUsage=codeSigning -keyout "$dir/cert.key" -out "$dir/cert.pem" 2>/dev/null
echo "HELLO_RELEASE_GNUPGHOME=$dir/gnupg"
echo "HELLO_RELEASE_KEY=$fingerprint"
echo "HELLO_RELEASE_CERT=$dir/cert.pem"
echo "HELLO_RELEASE_CERT_KEY=$dir/cert.key"
echo "HELLO_RELEASE_VALID_DAYS=1"

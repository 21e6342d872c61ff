#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual pages, as the default section configured them from man/: no
# message from either checker.
. "$(dirname "$0")/../common.sh"
for page in build/man/doccheck.1 build/man/wordcheck.1; do
  messages=$(mandoc -T lint "$page" 2>&1) || { echo "$messages"; echo "mandoc failed on $page"; exit 1; }
  messages+=$(groff -man -ww -z "$page" 2>&1) || { echo "$messages"; echo "groff failed on $page"; exit 1; }
  if [[ -n $messages ]]; then
    echo "$messages"
    echo "$page has messages"
    exit 1
  fi
done

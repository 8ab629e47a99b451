# A failed expectation is reported and the script goes on.
frames 2
echo before
expect frame == 99
echo after
expect frame == 3

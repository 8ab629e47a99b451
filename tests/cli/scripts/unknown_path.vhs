echo one
expect no.such.path == 1
echo two

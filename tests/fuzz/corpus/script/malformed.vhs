echo never printed
frames 1

# the next line is not a command
jump 3

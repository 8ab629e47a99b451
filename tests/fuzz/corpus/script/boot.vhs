# The runner boots into the title scene before the first line.
expect scene == "Welcome"
dump scene
frames 2
expect frame == 3
echo booted
scene Other
dump scene
expect scene == "Other"

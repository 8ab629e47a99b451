# The demonstration run of ./run.sh: the runner boots into the title scene, runs a second of
# frames and shows where it is. Try your own: ./run.sh run my.vhs (see ./run.sh --help).
echo Vardenhall headless demo
frames 60
dump scene
expect frame == 61
dump state

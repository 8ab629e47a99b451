echo start
# Nothing in the scene has this name.
tap "Nobody Here"
echo never

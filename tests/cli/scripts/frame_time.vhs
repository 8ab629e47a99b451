# Run with --dt 0.1: one boot frame, then ten frames make a second.
wait 1
expect frame == 11
expect time == 1.1
frames 4
expect time >= 1.5
expect time < 1.51

frames 1
tap zimobutton

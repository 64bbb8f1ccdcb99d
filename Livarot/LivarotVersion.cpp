// Gives callers a constant 1 as the layer's version number.
int livarotLayerVersion() { return 1; }

namespace wxlunasvg { int svgLayerVersion() { return 1; } }

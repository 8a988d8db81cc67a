// The resource library needs one translation unit of its own; the texts and
// pictures themselves are added by the resource compiler.

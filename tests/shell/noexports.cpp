// A shared object that is no module library: it exports neither CreateModule
// nor ModuleCaption.
extern "C" int SedranoTestNothingHere() {
    return 0;
}

/// The graphics driver keeps a few allocations in its globals. Were it unloaded with the last window, the leak checker
/// would find nothing pointing at them; so under the sanitizers libraries stay loaded, and no report is suppressed.
extern "C" int dlclose(void*)
{
    return 0;
}

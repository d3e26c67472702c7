/*
 * Runs the one scenario named on the command line and turns its outcome into an exit status. A
 * failed check aborts the process inside expect, so a scenario that returns has passed and gives
 * success. A wrong number of arguments or an unknown name prints the usage line and gives failure.
 */
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "host.h"
#include "zq7.h"

void expect(long long actual, long long expected, const char* text, const char* file, int line) {
    if (actual == expected) return;
    fprintf(stderr, "%s:%d: %s is %lld, not %lld\n", file, line, text, actual, expected);
    abort();
}

/* Linux lists one entry per thread in this folder; the test on the first character leaves out "."
   and "..". */
static int count_threads(void) {
    DIR* folder = opendir("/proc/self/task");
    int count = 0;
    for (const struct dirent* entry; (entry = readdir(folder));) count += entry->d_name[0] != '.';
    closedir(folder);
    return count;
}

static void test_loading(void) {
    /* Counted before the first call into the library, so a count of 1 means that loading alone
       starts no thread. */
    EXPECT(count_threads(), 1);
    EXPECT(zq7_version(), 2);
    EXPECT(zq7_started(), 0);
    EXPECT(zq7_voice_started(), 0);
    EXPECT(zq7_voice_frame_samples(), 320);
    EXPECT(zq7_voice_sample_rate(), 16000);
}

static const struct {
    const char* name;
    void (*run)(void);
} kScenarios[] = {
    {"loading", test_loading},   {"lifecycle", test_lifecycle}, {"touches", test_touches},
    {"keyboard", test_keyboard}, {"capture", test_capture},     {"playback", test_playback},
    {"android", test_android},   {"threads", test_threads},
};

int main(int argc, char** argv) {
    for (size_t index = 0; argc == 2 && index < sizeof kScenarios / sizeof *kScenarios; ++index) {
        if (strcmp(argv[1], kScenarios[index].name) == 0) {
            kScenarios[index].run();
            return EXIT_SUCCESS;
        }
    }
    fputs("usage: native_host SCENARIO\n", stderr);
    return EXIT_FAILURE;
}

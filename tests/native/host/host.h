#pragma once

/// Ends the host with a report unless the two whole numbers are equal.
#define EXPECT(actual, expected) expect(actual, expected, #actual, __FILE__, __LINE__)
void expect(long long actual, long long expected, const char* text, const char* file, int line);

enum { kFrameSamples = 320, kFrameBytes = 160 };

/// The scenarios. Each runs in a process of its own.
void test_lifecycle(void);
void test_touches(void);
void test_keyboard(void);
void test_capture(void);
void test_playback(void);
void test_android(void);
void test_threads(void);

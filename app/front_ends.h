/*
 * Declares the two front ends, each returning its exit code.
 */
#pragma once
#include "app/options.h"

int run_headless(const Options& options);
int run_desktop(const Options& options);

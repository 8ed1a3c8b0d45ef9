/*
 * Keeps marked declarations exported even when the build hides symbols by default.
 */
#pragma once

#define VORNASK_PLATFORM_EXPORT __attribute__((visibility("default")))

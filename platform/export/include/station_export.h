#ifndef STATION_EXPORT_H
#define STATION_EXPORT_H

/* Marks a function of a public C interface for export from its shared library;
   everything else is built with hidden visibility. */
#if defined(__GNUC__) || defined(__clang__)
#define STATION_EXPORT __attribute__((visibility("default")))
#else
#define STATION_EXPORT
#endif

#ifdef __cplusplus
#define STATION_EXTERN_C_BEGIN extern "C" {
#define STATION_EXTERN_C_END }
#else
#define STATION_EXTERN_C_BEGIN
#define STATION_EXTERN_C_END
#endif

#endif

# Medians and middle halves of the space-separated samples the bench scripts gather.
function sorted(list, a,   n, i, j, x) {
  n = split(list, a, " ")
  for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
  return n
}
function median(list,   a, n) {
  n = sorted(list, a)
  return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
function quartiles(list, scale,   a, n) {  # the middle half of the runs
  n = sorted(list, a)
  return sprintf("%.1f-%.1f", a[int(n / 4) + 1] / scale, a[n - int(n / 4)] / scale)
}

package com.platformquorv.authorize.social_networks.utils;

public enum PlatformQuorvSNType {
  FACEBOOK,
  OTHER
}
